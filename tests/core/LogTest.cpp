/*
 * Checks what the log keeps, prints and passes to its hooks when an error is logged or an
 * exception escapes a guarded call. LogCatcher collects the entries.
 */
#include "support/LogCatcher.h"

namespace arshow {
namespace {

using testing::ElementsAre;

// Inlined, it would have no frame of its own, and the stack traces below could not be relied on to
// name it.
[[gnu::noinline]] void BreakSomething() { throw Error("{} broke", "it"); }

TEST(Log, AnExceptionIsLoggedWithThePlaceOfItsThrow) {
    LogCatcher log;
    Guarded(BreakSomething);
    ASSERT_THAT(log.Errors(), ElementsAre("it broke"));
    EXPECT_THAT(log.entries[0].stackTrace, testing::ContainsRegex("BreakSomething.*LogTest.cpp:[0-9]+"));
}

TEST(Log, TheTerminalShowsTheCallsOfAFaultOfTheProgramButNotOfAnErrorItReports) {
    LogCatcher log;
    testing::internal::CaptureStderr();
    LogError("Cannot read model.bin");
    Guarded(BreakSomething);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The exception follows directly on the reported error, so no calls are printed between them.
    EXPECT_THAT(printed, testing::StartsWith("[error] Cannot read model.bin\n[exception] it broke\n"));
    EXPECT_THAT(printed, testing::ContainsRegex("BreakSomething.*LogTest.cpp:[0-9]+"));
    EXPECT_FALSE(log.entries.at(0).stackTrace.empty()) << "the host still hears where it arose";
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
    // Four entries are logged but the hook hears two. Hearing of its own failures, it would throw
    // again for each of them.
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log.Errors(), ElementsAre("first", "hook", "second", "hook"));
}

}  // namespace
}  // namespace arshow
