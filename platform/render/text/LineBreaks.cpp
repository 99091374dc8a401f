/*
 * Breaks text greedily: LineEnd() takes as many characters as fit, and its result is where the
 * next line begins, so the lines cover the text without gaps. `advances` must hold one entry for
 * each character.
 */
#include "render/text/LineBreaks.h"

#include <numeric>

namespace arshow {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

// There is no upper bound, so kana, hangul and emoji count as well.
bool IsChinese(char32_t character) { return character >= U'\u2e80'; }

bool MayBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a blank keeps blanks at the end of the line they follow.
    if (after == U' ' || kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before == U'-' || IsChinese(before) || IsChinese(after);
}

/// Where the line that starts at `begin` ends.
std::size_t LineEnd(std::u32string_view text, std::span<const float> advances, std::size_t begin,
                    float width) {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == U'\n') return i + 1;
        if (i > begin && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        pen += advances[i];
        // Blanks may hang over the edge. Since `i > begin` is required, a line takes at least one
        // character, however narrow the width, and the loop in BreakLines() comes to an end. With
        // advances of 1 and a width of 3, "ab cd" breaks at 3, and the first line's width is 2.
        if (pen > width && i > begin && text[i] != U' ') return lastBreak > begin ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float width) {
    // A box made to a text's own width must hold it, whatever the rounding.
    width *= 1.0001f;

    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin < text.size(); begin = lines.back().end) {
        const std::size_t end = LineEnd(text, advances, begin, width);
        // Blanks at the very end of the text still count towards the width.
        std::size_t shown = end;
        while (end < text.size() && shown > begin && text[shown - 1] == U' ') --shown;
        lines.push_back(
            {begin, end, std::accumulate(advances.begin() + begin, advances.begin() + shown, 0.0f)});
    }
    if (text.empty() || text.back() == U'\n') lines.push_back({text.size(), text.size(), 0});
    return lines;
}

}  // namespace arshow
