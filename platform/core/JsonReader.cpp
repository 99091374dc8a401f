#include "core/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "core/Text.h"

namespace arshow {
namespace {

bool SameButForCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

std::string_view TextOf(const Json& json) { return json.get_ref<const std::string&>(); }

}  // namespace

bool JsonReader::IsNull() const { return json->is_null(); }

bool JsonReader::IsNumber() const { return json->is_number(); }

bool JsonReader::IsText() const { return json->is_string(); }

void JsonReader::Refuse(std::string_view expected) const { throw Error("{} must be {}", path, expected); }

std::optional<double> JsonReader::Number() const {
    if (json->is_number()) return json->get<double>();
    if (reading == Reading::Strict) return std::nullopt;
    if (json->is_boolean()) return json->get<bool>() ? 1 : 0;
    const auto number = IsText() ? ParseDouble(TextOf(*json)) : std::nullopt;
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void JsonReader::Read(bool& value) const {
    const bool lenient = reading == Reading::Lenient;
    const std::string word = lenient && IsText() ? ToLower(Trim(TextOf(*json))) : "";
    if (json->is_boolean()) {
        value = json->get<bool>();
    } else if (word == "true" || word == "false") {
        value = word == "true";
    } else if (const auto number = Number(); number && lenient) {
        value = *number != 0;
    } else {
        Refuse("true or false");
    }
}

void JsonReader::Read(int& value) const {
    using Limits = std::numeric_limits<int>;
    const auto number = Number();
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max()) {
        Refuse("a whole number of 32 bits");
    }
    value = static_cast<int>(*number);
}

void JsonReader::Read(std::uint64_t& value) const {
    // Above 2^53 a double no longer holds every whole number.
    constexpr double kLargest = 9007199254740992.0;
    const auto number = Number();
    if (!number || *number != std::trunc(*number) || *number < 0 || *number > kLargest) {
        Refuse("a whole number from 0 to 2^53");
    }
    value = static_cast<std::uint64_t>(*number);
}

void JsonReader::Read(double& value) const {
    const auto number = Number();
    if (!number) Refuse("a number");
    value = *number;
}

void JsonReader::Read(float& value) const {
    double number = 0;
    Read(number);
    if (std::abs(number) > std::numeric_limits<float>::max()) Refuse("a smaller number");
    value = static_cast<float>(number);
}

void JsonReader::Read(std::string& value) const {
    const bool converts = reading == Reading::Lenient && (json->is_number() || json->is_boolean());
    if (!IsText() && !converts) Refuse("a text");
    value = converts ? json->dump() : TextOf(*json);
}

void JsonReader::ReadNumbers(std::span<float> numbers) const {
    if (!json->is_array() || json->size() != numbers.size()) {
        Refuse(fmt::format("an array of {} numbers", numbers.size()));
    }
    for (auto number = numbers.begin(); const JsonReader& element : Elements()) element.Read(*number++);
}

void JsonReader::Read(Vector2& value) const { ReadNumbers({&value.x, 2}); }

void JsonReader::Read(Vector3& value) const { ReadNumbers({&value.x, 3}); }

void JsonReader::Read(Vector4& value) const { ReadNumbers({&value.x, 4}); }

void JsonReader::Read(Color& value) const {
    if (json->is_array() && (json->size() == 3 || json->size() == 4)) {
        float channels[] = {1, 1, 1, 1};
        ReadNumbers({channels, json->size()});
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else if (const auto color = IsText() ? ParseHexColor(TextOf(*json)) : std::nullopt) {
        value = *color;
    } else {
        Refuse(R"(a colour: "#rrggbb", "#rrggbbaa" or an array of 3 or 4 numbers)");
    }
}

int JsonReader::Choice(std::span<const std::string_view> names) const {
    const bool lenient = reading == Reading::Lenient;
    if (IsText()) {
        const std::string_view text = TextOf(*json);
        auto name = std::ranges::find(names, text);
        if (name == names.end() && lenient) {
            name = std::ranges::find_if(names, [&](auto other) { return SameButForCase(other, text); });
        }
        if (name != names.end()) return static_cast<int>(name - names.begin());
    }
    if (!lenient || !Number()) Refuse(fmt::format("one of {}", fmt::join(names, ", ")));
    int number = 0;
    Read(number);
    return number;
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!json->is_array()) Refuse("an array");
    std::vector<JsonReader> elements;
    elements.reserve(json->size());
    for (const Json& element : *json) {
        elements.emplace_back(element, reading, fmt::format("{}[{}]", path, elements.size()));
    }
    return elements;
}

void JsonReader::ExpectObject() const {
    if (!json->is_object()) Refuse("a JSON object");
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    ExpectObject();
    const auto& members = json->get_ref<const Json::object_t&>();
    auto member = members.find(key);
    if (member == members.end() && reading == Reading::Lenient) {
        member = std::ranges::find_if(members,
                                      [&](const auto& other) { return SameButForCase(other.first, key); });
    }
    if (member == members.end()) return std::nullopt;
    return JsonReader(member->second, reading, fmt::format("{}.{}", path, key));
}

void JsonReader::ExpectOnly(std::span<const std::string_view> keys) const {
    ExpectObject();
    if (reading == Reading::Lenient) return;
    for (const auto& [key, value] : json->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(keys, key) == keys.end())
            throw Error("{} has no field {}", path, QuoteJson(key));
    }
}

}  // namespace arshow
