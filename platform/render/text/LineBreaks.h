#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace arshow {

struct TextLine {
    /// Its characters, with the blanks or the line feed at which it was broken.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without those.
    float width = 0;
};

/// Breaks a text at its line feeds and wherever a line would grow wider than `width`: between words and
/// between Chinese characters, or within a word that is too long by itself. There is always one line.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances, float width);

}  // namespace arshow
