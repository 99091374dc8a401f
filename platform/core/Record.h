#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "core/Math.h"

// A record is a plain struct that lists its fields once; the list serves reading and writing JSON:
//
//     struct TextureInfo {
//         std::optional<std::string> sizeRule;
//         std::string fileName;
//
//         void Fields(RecordFields& fields) { fields.Add("sizeRule", sizeRule).Add("fileName", fileName); }
//     };
//
// A field is a bool, int, float, double, string, Vector2/3/4 (an array), Color ("#rrggbb", "#rrggbbaa" or an
// array), named enumeration, JsonObject or record, or a std::optional or std::vector of one.
namespace arshow {

class RecordFields;

template <class T>
concept Record = requires(T record, RecordFields& fields) { record.Fields(fields); };

/// An enumeration whose members count from 0 and have their names listed beside it:
///
///     inline auto EnumNames(Space) { return std::array{"World", "Self"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T member) { EnumNames(member); };

enum class Reading {
    /// For what hosts send. An exact key is preferred, else letter case is ignored; unknown keys are ignored;
    /// absent keys and nulls leave the default; scalars are converted where they can be; an enumeration takes
    /// a member's name or any number.
    Lenient,
    /// For files written by hand, where an unknown key or a value of the wrong type is a mistake to report.
    Strict,
};

/// A JSON object kept unread for whoever knows its record. Cheap to copy; empty when there was none.
class JsonObject {
public:
    JsonObject() = default;
    explicit JsonObject(std::shared_ptr<const Json> json) : json(std::move(json)) {}

    explicit operator bool() const { return json != nullptr; }

    /// Reads it leniently. Throws when it is empty or a field cannot be read; the error starts with `what`.
    template <Record R>
    R As(std::string_view what) const;

private:
    std::shared_ptr<const Json> json;
};

/// Reads any value that a field can be. An error names `path` and the keys below it, and quotes no value.
template <class T>
void ReadValue(const Json& json, T& value, Reading reading, std::string_view path);

/// Parses a text and reads it as a record. Throws when it is no JSON object; the error starts with `what`.
template <Record R>
R ReadRecord(std::string_view text, std::string_view what, Reading reading = Reading::Lenient);

/// Compact JSON: a record's fields in the order of its list, an empty optional as null.
template <class T>
std::string ToJson(const T& value);

/// The visitor that a record's Fields() is called with.
class RecordFields {
public:
    template <class T>
    RecordFields& Add(std::string_view key, T& value);
};

}  // namespace arshow
