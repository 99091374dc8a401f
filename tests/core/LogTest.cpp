#include "support/LogCatcher.h"

namespace arshow {
namespace {

using testing::ElementsAre;

[[gnu::noinline]] void BreakSomething() { throw Error("{} broke", "it"); }

TEST(Log, AnExceptionIsLoggedWithThePlaceOfItsThrow) {
    LogCatcher log;
    Guarded(BreakSomething);
    ASSERT_THAT(log.Errors(), ElementsAre("it broke"));
    EXPECT_THAT(log.entries[0].stackTrace, testing::ContainsRegex("BreakSomething.*LogTest.cpp:[0-9]+"));
}

TEST(Log, AHookThatFailsDoesNotHearOfIt) {
    LogCatcher log;
    int calls = 0;
    const LogHook failing([&](const LogEntry&) {
        ++calls;
        throw Error("hook");
    });
    LogError("first");
    LogError("second");
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log.Errors(), ElementsAre("first", "hook", "second", "hook"));
}

}  // namespace
}  // namespace arshow
