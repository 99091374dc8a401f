#pragma once

#include <cstdint>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "core/Math.h"

namespace arshow {

enum class Reading {
    /// For what hosts send. An exact key is preferred, else letter case is ignored; unknown keys are ignored;
    /// absent keys and nulls leave the default; scalars are converted where they can be; an enumeration takes
    /// a member's name or any number.
    Lenient,
    /// For files written by hand, where an unknown key or a value of the wrong type is a mistake to report.
    Strict,
};

/// One value of a JSON document, with the way that led to it. Whatever is asked of it and it cannot give is
/// an Error that names that way and quotes no value. It must not outlive the document.
class JsonReader {
public:
    JsonReader(const Json& json, Reading reading, std::string path)
        : json(&json), reading(reading), path(std::move(path)) {}

    const Json& Value() const { return *json; }
    const std::string& Path() const { return path; }
    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    /// Whether it is to be read as if it were not there.
    bool IsAbsent() const { return reading == Reading::Lenient && IsNull(); }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::uint64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vector2& value) const;
    void Read(Vector3& value) const;
    void Read(Vector4& value) const;
    void Read(Color& value) const;
    /// The number of the enumeration member that it stands for.
    int Choice(std::span<const std::string_view> names) const;

    std::vector<JsonReader> Elements() const;
    std::optional<JsonReader> Member(std::string_view key) const;
    void ExpectObject() const;
    /// In strict reading, refuses an object that has any other key.
    void ExpectOnly(std::span<const std::string_view> keys) const;

    /// Throws "<path> must be <expected>".
    [[noreturn]] void Refuse(std::string_view expected) const;

private:
    std::optional<double> Number() const;
    void ReadNumbers(std::span<float> numbers) const;

    const Json* json;
    Reading reading;
    std::string path;
};

}  // namespace arshow
