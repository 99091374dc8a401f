/*
 * Pins down the text forms of vectors and times: parsing separates input that is logged from input
 * that throws, and writing drops superfluous digits.
 */
#include "common/VectorText.h"

#include "bridge/ErrorFormate.h"
#include "support/LogCatcher.h"
#include "support/Near.h"

namespace arshow {
namespace {

TEST(VectorText, ReadsOneOrThreeNumbers) {
    const std::pair<const char*, Vector3> cases[] = {{"1,2,3", {1, 2, 3}},
                                                     {"2", {2, 2, 2}},
                                                     {" 1 , -2.5 , 1e-3 ", {1, -2.5f, 0.001f}},
                                                     {"1,2", {0, 0, 0}},
                                                     {"1,2,3,4", {0, 0, 0}}};
    // Two or four numbers give a zero vector and a logged error, not an exception.
    const LogCatcher log;
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringExtends::ParseVector3(text), expected) << text;
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("\"1,2\""), testing::HasSubstr("\"1,2,3,4\"")));
    // Empty parts, words, NaN and a number too large for a float, such as 1e99, throw instead,
    // with the given name in the message.
    for (const char* text : {"", "1,,3", "a,b,c", "NaN", "1,1,1e99"}) {
        EXPECT_THAT([&] { StringExtends::ParseVector3(text, "scale"); }, FailsWith("scale")) << text;
    }
}

TEST(VectorText, WritesSevenDigitsAtMost) {
    EXPECT_EQ(Vector3Extends::ParseString({-0.25f, 100, 1.0f / 3}), "-0.25,100,0.3333333");
}

TEST(ErrorRecord, HasLocalTimeWithoutTrailingZeros) {
    using namespace std::chrono;
    // POSIX counts this offset westwards, so CST-8 is eight hours ahead of UTC and 06:03:10
    // becomes 14:03:10.
    setenv("TZ", "CST-8", 1);  // NOLINT(concurrency-mt-unsafe): before the test starts any thread
    tzset();
    const auto moment = sys_days(2024y / May / 6) + 6h + 3min + 10s;
    EXPECT_EQ(FormatLocalTime(moment), "2024-05-06T14:03:10+08:00");
    EXPECT_EQ(FormatLocalTime(moment + 250ms), "2024-05-06T14:03:10.25+08:00");
}

}  // namespace
}  // namespace arshow
