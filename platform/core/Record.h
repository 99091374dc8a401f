#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonReader.h"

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
concept Record = requires(T record, RecordFields& fields) {
    record.Fields(fields);
};

/// An enumeration whose members count from 0 and have their names listed beside it:
///
///     inline auto EnumNames(Space) { return std::array{"World", "Self"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T member) {
    EnumNames(member);
};

/// A JSON object kept unread for whoever knows its record. Cheap to copy; empty when there was none.
class JsonObject {
public:
    JsonObject() = default;
    explicit JsonObject(std::shared_ptr<const Json> json) : json(std::move(json)) {}

    explicit operator bool() const { return json != nullptr; }

    /// Throws when it is empty or a field cannot be read; the error starts with `what`.
    template <Record R>
    R As(std::string_view what, Reading reading = Reading::Lenient) const;

    /// Throws when it is empty.
    JsonReader Reader(std::string_view what, Reading reading) const;
    /// Compact JSON; "null" when it is empty.
    std::string Text() const;

private:
    std::shared_ptr<const Json> json;
};

/// Reads any value that a field can be. An error names `path` and the keys below it, and quotes no value.
template <class T>
void ReadValue(const Json& json, T& value, Reading reading, std::string_view path);
template <class T>
void ReadValue(const JsonReader& reader, T& value);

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

    template <Record R>
    static void Read(const JsonReader& reader, R& record);
    template <Record R>
    static std::string Write(R record);

private:
    explicit RecordFields(const JsonReader* reader) : reader(reader) {}

    const JsonReader* reader;  ///< None while writing.
    std::vector<std::string> keys;
    std::string written;
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <NamedEnum E>
std::vector<std::string_view> NamesOf() {
    static const auto names = EnumNames(E());
    return {names.begin(), names.end()};
}

namespace detail {

JsonObject ReadObject(const JsonReader& reader);
/// Adds an element or a member to those before it.
void Append(std::string& list, std::string_view item);

std::string Write(bool value);
std::string Write(int value);
std::string Write(float value);
std::string Write(double value);
std::string Write(Vector2 value);
std::string Write(Vector3 value);
std::string Write(Vector4 value);
std::string Write(Color value);
std::string WriteChoice(int number, std::span<const std::string_view> names);

}  // namespace detail

template <class T>
void ReadValue(const JsonReader& reader, T& value) {
    if (reader.IsAbsent()) return;
    if constexpr (kIsOptional<T>) {
        value.reset();
        if (!reader.IsNull()) ReadValue(reader, value.emplace());
    } else if constexpr (kIsVector<T>) {
        value.clear();
        for (const JsonReader& element : reader.Elements()) {
            typename T::value_type item{};
            ReadValue(element, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (Record<T>) {
        RecordFields::Read(reader, value);
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(reader.Choice(NamesOf<T>()));
    } else if constexpr (std::same_as<T, JsonObject>) {
        value = detail::ReadObject(reader);
    } else {
        reader.Read(value);
    }
}

template <class T>
void ReadValue(const Json& json, T& value, Reading reading, std::string_view path) {
    ReadValue(JsonReader(json, reading, std::string(path)), value);
}

template <Record R>
R JsonObject::As(std::string_view what, Reading reading) const {
    R record{};
    RecordFields::Read(Reader(what, reading), record);
    return record;
}

template <Record R>
R ReadRecord(std::string_view text, std::string_view what, Reading reading) {
    return JsonObject(ParseJson(text, what)).As<R>(what, reading);
}

template <class T>
std::string ToJson(const T& value) {
    if constexpr (kIsOptional<T>) {
        return value ? ToJson(*value) : "null";
    } else if constexpr (kIsVector<T>) {
        std::string list;
        for (const typename T::value_type& item : value) detail::Append(list, ToJson(item));
        return '[' + list + ']';
    } else if constexpr (Record<T>) {
        return RecordFields::Write(value);
    } else if constexpr (NamedEnum<T>) {
        return detail::WriteChoice(static_cast<int>(value), NamesOf<T>());
    } else if constexpr (std::same_as<T, JsonObject>) {
        return value.Text();
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return QuoteJson(value);
    } else {
        return detail::Write(value);
    }
}

template <class T>
RecordFields& RecordFields::Add(std::string_view key, T& value) {
    if (reader) {
        keys.emplace_back(key);
        if (const auto member = reader->Member(key)) ReadValue(*member, value);
    } else {
        detail::Append(written, QuoteJson(key) + ':' + ToJson(value));
    }
    return *this;
}

template <Record R>
void RecordFields::Read(const JsonReader& reader, R& record) {
    RecordFields fields(&reader);
    record.Fields(fields);
    reader.ExpectOnly(std::vector<std::string_view>(fields.keys.begin(), fields.keys.end()));
}

template <Record R>
std::string RecordFields::Write(R record) {
    RecordFields fields(nullptr);
    record.Fields(fields);
    return '{' + fields.written + '}';
}

}  // namespace arshow
