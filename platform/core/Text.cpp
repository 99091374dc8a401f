/*
 * Converts between text and numbers, UTF-8 and code points, and bytes and Base64, without regard
 * to the locale. Parsing trims the text, then demands that the whole remainder be a number, and
 * reports failure as an empty optional rather than by throwing. Decoding never fails either: each
 * malformed piece becomes the replacement character. Split() and Trim() return views into their
 * argument, which must outlive them.
 */
#include "core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace arshow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The number without the blanks and the plus sign that std::from_chars does not take.
std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // "+5" becomes "5", but "+-5" keeps its plus and is rejected, where stripping it would let -5
    // through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure, so "12px" is no number; so is a value out of the type's range.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Surrogates, 0xD800 to 0xDFFF, are no characters of their own.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Excludes stray continuation bytes, leads that could only start an overlong form, and those
    // beyond 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The unfitting byte stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // A code below the smallest for its length is an overlong form and is replaced.
    return code >= kSmallest[following] && IsCharacter(code) ? code : kReplacement;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    using Limits = std::numeric_limits<double>;
    text = BareNumber(text);
    if (text == "NaN") return Limits::quiet_NaN();
    if (text == "Infinity") return Limits::infinity();
    if (text == "-Infinity") return -Limits::infinity();
    const auto value = ParseWhole<double>(text);
    // std::from_chars also takes spellings such as "inf" and "nan"; the finite test leaves only
    // the three above.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseDouble(text);
    // A finite double too large for a float is refused, while a spelled-out infinity or NaN
    // passes.
    if (!value || (std::isfinite(*value) && std::abs(*value) > std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(BareNumber(text)); }

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatFixed(float value, int decimals) {
    if (!std::isfinite(value)) return FormatFloat(value);
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Drops the sign when rounding has left only zeros: -0.001 with two decimals gives "0.00".
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is always a part, so "a,,b" gives three parts and an empty text gives one empty
    // part.
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For a text of blanks only, npos is cut down to the size, which empties it; below, npos + 1
    // wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The limit leaves out the three dots. If a character fills bytes 4 to 6 and the limit is 6, four
// bytes are kept.
std::string Excerpt(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return std::string(text.substr(0, bytes)) + "...";
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change, so the bytes of longer UTF-8 characters stay intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = kReplacement;
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        // The lead carries the topmost bits and the loop adds six per byte: 0x20AC becomes E2 82
        // AC.
        text += static_cast<char>(kLeads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

std::string Base64(std::span<const std::uint8_t> bytes) {
    constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= bytes[at + i] << (16 - 8 * i);
        // `count` bytes fill count + 1 digits and "=" pads the rest: the single byte 0x4D gives
        // digits 19 and 16, so "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

}  // namespace arshow
