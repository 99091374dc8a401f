#include "script/lua/Patterns.h"

#include <algorithm>
#include <cctype>

namespace arshow::lua {
namespace {

/// So many characters of a pattern are gone through in about one step.
constexpr double kCharactersPerStep = 8;

/// The length of the character, class or set that a pattern starts with.
std::size_t ItemLength(std::string_view pattern) {
    if (pattern.starts_with('%')) return 2;
    if (!pattern.starts_with('[')) return 1;
    std::size_t end = pattern.starts_with("[^") ? 2 : 1;
    do {
        end += pattern.substr(end).starts_with('%') ? 2 : 1;
    } while (end < pattern.size() && pattern[end] != ']');
    return end + 1;
}

}  // namespace

double WorstSteps(std::size_t textLength, std::string_view pattern, Search search) {
    const auto length = double(textLength);
    double steps = 1 + double(pattern.size()) / kCharactersPerStep;
    const auto skip = [&](std::size_t count) { pattern.remove_prefix(std::min(count, pattern.size())); };

    // The start and each repetition choose a place in the text, in rising order: a binomial coefficient.
    int choices = 0;
    const auto choosePlace = [&] {
        ++choices;
        steps *= (length + choices) / choices;
    };

    if (search == Search::Anchorable && pattern.starts_with('^')) {
        skip(1);
    } else {
        choosePlace();
    }
    while (search != Search::Plain && !pattern.empty()) {
        if (pattern[0] == '(' || pattern[0] == ')') {
            skip(1);
        } else if (pattern.starts_with("%f")) {
            skip(2);
            skip(ItemLength(pattern));
        } else if (pattern.size() > 1 && pattern[0] == '%' &&
                   (pattern[1] == 'b' || std::isdigit(static_cast<unsigned char>(pattern[1])))) {
            skip(pattern[1] == 'b' ? 4 : 2);
            choosePlace();
        } else {
            skip(ItemLength(pattern));
            if (pattern.empty() || std::string_view("*+-?").find(pattern[0]) == std::string_view::npos)
                continue;
            const bool optional = pattern[0] == '?';
            skip(1);
            // Nothing can fail after the last item, so it is never tried again.
            if (pattern.find_first_not_of(')') == std::string_view::npos) break;
            if (optional) {
                steps *= 2;
            } else {
                choosePlace();
            }
        }
    }
    return steps;
}

}  // namespace arshow::lua
