#pragma once

#include <string_view>

namespace arshow::lua {

enum class Search {
    /// For the pattern's own characters.
    Plain,
    /// From every place of the text, or only from its start after a "^".
    Anchorable,
    Everywhere,
};

/// The most steps that a search for a Lua pattern can take in any text of a length.
double WorstSteps(std::size_t textLength, std::string_view pattern, Search search);

}  // namespace arshow::lua
