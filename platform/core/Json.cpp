#include "core/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "core/Text.h"

namespace arshow {
namespace {

/// Copying, writing and reading a value all recurse, so its depth is bounded before it exists.
constexpr int kMaxNesting = 128;
/// Two bytes of text make a value of many times that size.
constexpr int kMaxValues = 4'000'000;

void CheckBounds(std::string_view text, std::string_view what) {
    int depth = 0;
    int values = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            if (letter == '\\') ++at;
        } else if (letter == '[' || letter == '{') {
            if (++depth > kMaxNesting) throw Error("{} is nested deeper than {} levels", what, kMaxNesting);
            ++values;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if (letter == ',') {
            ++values;
        }
        if (values > kMaxValues) throw Error("{} holds more than {} values", what, kMaxValues);
    }
}

Error SyntaxError(std::string_view what, std::string_view readSoFar) {
    return Error("{} is not valid JSON: the fault is at line {}, column {}", what,
                 std::ranges::count(readSoFar, '\n') + 1, readSoFar.size() - readSoFar.rfind('\n'));
}

}  // namespace

std::shared_ptr<const Json> ParseJson(std::string_view text, std::string_view what) {
    CheckBounds(text, what);
    // The parser would take a NUL for the end of the text.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw SyntaxError(what, text.substr(0, nul));
    try {
        return std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::parse_error& error) {
        throw SyntaxError(what, text.substr(0, std::max<std::size_t>(error.byte, 1) - 1));
    } catch (const Json::out_of_range&) {
        throw Error("{} holds a number that is too large", what);
    }
}

std::string QuoteJson(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsJsonNumber(std::string_view text) {
    const bool onlyNumberCharacters = text.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
    return onlyNumberCharacters && Json::accept(text);
}

}  // namespace arshow
