#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace arshow {

using Json = nlohmann::json;

/// Parses a text that may come from anywhere. Nesting is bounded. The error names `what` and the place of the
/// fault, and quotes none of the text, which may hold a secret.
std::shared_ptr<const Json> ParseJson(std::string_view text, std::string_view what);

/// A JSON string. Characters beyond ASCII stay as they are; bytes that are not UTF-8 become U+FFFD.
std::string QuoteJson(std::string_view text);

/// Whether the whole text is a number by JSON's grammar.
bool IsJsonNumber(std::string_view text);

}  // namespace arshow
