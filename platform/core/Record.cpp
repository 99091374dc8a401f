/*
 * Holds the parts of record reading and writing that need no template. Text is built bottom up:
 * vectors and colours go through ToJson() as lists, which come back here for each number and are
 * joined by Append().
 */
#include "core/Record.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Error.h"

namespace arshow {

JsonReader JsonObject::Reader(std::string_view what, Reading reading) const {
    if (!json) throw Error("{} is missing", what);
    return {*json, reading, std::string(what)};
}

std::string JsonObject::Text() const { return json ? json->dump() : "null"; }

namespace detail {
namespace {

/// JSON has no word for a number that is not finite.
template <class Number>
std::string WriteNumber(Number value) {
    // With no precision given, fmt writes the fewest digits that read back as the same number.
    return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

}  // namespace

JsonObject ReadObject(const JsonReader& reader) {
    reader.ExpectObject();
    // The object gets a Json of its own, so it may outlive the reader and the document behind it.
    return JsonObject(std::make_shared<const Json>(reader.Value()));
}

void Append(std::string& list, std::string_view item) {
    // An empty list means that this is the first item, as no JSON value is written as empty text.
    if (!list.empty()) list += ',';
    list += item;
}

std::string Write(bool value) { return value ? "true" : "false"; }
std::string Write(int value) { return std::to_string(value); }
std::string Write(float value) { return WriteNumber(value); }
std::string Write(double value) { return WriteNumber(value); }
std::string Write(Vector2 value) { return ToJson(std::vector{value.x, value.y}); }
std::string Write(Vector3 value) { return ToJson(std::vector{value.x, value.y, value.z}); }
std::string Write(Vector4 value) { return ToJson(std::vector{value.x, value.y, value.z, value.w}); }
std::string Write(Color value) { return Write(Vector4(value.r, value.g, value.b, value.a)); }

std::string WriteChoice(int number, std::span<const std::string_view> names) {
    // A number without a name is written bare: with two names, 1 gives the second in quotes and 2
    // gives 2.
    return number >= 0 && number < std::ssize(names) ? QuoteJson(names[number]) : Write(number);
}

}  // namespace detail
}  // namespace arshow
