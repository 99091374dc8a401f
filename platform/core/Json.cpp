#include "core/Json.h"

#include <algorithm>
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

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

/// Reads a text again, after a fault that the parser does not place, to find the field at which it lies: the
/// member and element indices that lead to it, as in assets[2].scale.
class PathToFault final : public nlohmann::json_sax<Json> {
public:
    static std::string In(std::string_view text) {
        PathToFault finder;
        Json::sax_parse(text, &finder);
        return finder.path;
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        levels.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        for (const Level& level : levels) {
            // The value at fault was never counted; those that hold it were.
            const bool innermost = &level == &levels.back();
            if (level.isArray) {
                path += fmt::format("[{}]", level.values - (innermost ? 0 : 1));
            } else {
                path += (path.empty() ? "" : ".") + Excerpt(level.key);
            }
        }
        return false;
    }

private:
    struct Level {
        bool isArray = false;
        std::string key;
        std::size_t values = 0;
    };

    bool Value() {
        if (!levels.empty()) ++levels.back().values;
        return true;
    }
    bool Open(bool isArray) {
        Value();
        levels.push_back({isArray});
        return true;
    }
    bool Close() {
        levels.pop_back();
        return true;
    }

    std::vector<Level> levels;
    std::string path;
};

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
        const std::string field = PathToFault::In(text);
        if (field.empty()) throw Error("{} holds a number that is too large", what);
        throw Error("{} holds a number that is too large in {}", what, field);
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
