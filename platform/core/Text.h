#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the process's locale.
namespace arshow {

/// The most that a text to be shown on the screen may hold: more than a phone's screen shows at a size that can
/// be read, in any script. A longer one would cost memory and time out of all proportion.
inline constexpr std::size_t kMaxShownTextBytes = 4096;

/// Reads a whole text as a number: blanks around it, a sign, a decimal point and an exponent are allowed, and
/// so are "NaN" and "Infinity". Nothing for any other text, or for a number too large for a float.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// At most seven significant digits, with an exponent only for very large or small magnitudes: "0.3333333",
/// "100", "1E-05". Minus zero is "0".
std::string FormatFloat(float value);
/// Fixed point, never "-0.0".
std::string FormatFixed(float value, int decimals);

/// The parts between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// The start of a text that came from outside, short enough to quote in a message: at most `bytes`, cut
/// between characters and followed by "..." when something was left out.
std::string Excerpt(std::string_view text, std::size_t bytes = 64);
/// ASCII letters only.
std::string ToLower(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::string Base64(std::span<const std::uint8_t> bytes);

}  // namespace arshow
