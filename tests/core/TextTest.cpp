#include "core/Text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Files.h"

namespace arshow {
namespace {

TEST(Text, ANumberIsTheWholeTextOrNothing) {
    const std::pair<const char*, float> numbers[] = {
        {" 1.5\t", 1.5f}, {"+2", 2},    {"-.5", -0.5f},          {"3.", 3},
        {"1E-3", 0.001f}, {"1e-60", 0}, {"-Infinity", -INFINITY}};
    for (const auto& [text, expected] : numbers) EXPECT_EQ(ParseFloat(text), expected) << text;
    for (const char* text : {"", " ", "1,5", "1 2", "1f", "+-1", "0x10", "inf", "1e39", "1e"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
    EXPECT_EQ(ParseInt(" +7 "), 7);
    for (const char* text : {"1.0", "2147483648", "-"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Text, AFloatIsWrittenWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {{1.0f / 3, "0.3333333"}, {100, "100"},
                                                   {-0.25f, "-0.25"},       {-0.0f, "0"},
                                                   {0.1f, "0.1"},           {0.0001f, "0.0001"},
                                                   {1e-5f, "1E-05"},        {9999999, "9999999"},
                                                   {1e7f, "1E+07"},         {12345678, "1.234568E+07"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatFloat(value), expected);
    EXPECT_EQ(FormatFixed(-0.04f, 1), "0.0");
    EXPECT_EQ(FormatFixed(-1.26f, 1), "-1.3");
}

TEST(Text, SplittingKeepsEmptyParts) {
    EXPECT_EQ(Split(",a,,b,", ','), (std::vector<std::string_view>{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("", ',').size(), 1u);
}

TEST(Text, AnExcerptEndsBetweenCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"}, {"abcdef", "abcd..."}, {"ab中文", "ab..."}, {"abc中", "abc..."}, {"abcd", "abcd"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(Excerpt(text, 4), expected) << text;
}

TEST(Text, BrokenUtf8IsReplacedAndTheRestKept) {
    EXPECT_EQ(DecodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(EncodeUtf8(U"aé中😀"), "aé中😀");
    const std::pair<const char*, const char32_t*> cases[] = {{"\xE4\xB8z", U"\uFFFDz"},
                                                             {"\x80z", U"\uFFFDz"},
                                                             {"\xE0\x80\xAFz", U"\uFFFDz"},
                                                             {"\xED\xA0\x80z", U"\uFFFDz"},
                                                             {"z\xF0\x9F", U"z\uFFFD"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(DecodeUtf8(text), expected);
}

TEST(Text, Base64IsPadded) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}, {"\xFF\xEF\xBE", "/+++"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(Base64(AsBytes(text)), expected);
}

}  // namespace
}  // namespace arshow
