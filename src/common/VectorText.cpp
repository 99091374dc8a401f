/*
 * Turns vector texts from the host into vectors and back. ParseVector3 builds on TryParseVector3
 * and replaces a wrong count of numbers with zero and a logged error, while a part that is no
 * number throws from both.
 */
#include "common/VectorText.h"

#include <cmath>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Text.h"

namespace arshow {

// "2" gives 2,2,2 and "0,1.5,-2" gives its three numbers. "1,2" gives nothing, and since its parts
// are never parsed, "a,b" gives nothing too instead of throwing.
std::optional<Vector3> StringExtends::TryParseVector3(std::string_view str, std::string_view what) {
    const auto number = [&](std::string_view part) {
        const auto value = ParseFloat(part);
        // The second test keeps infinity and NaN out of positions and scales.
        if (!value || !std::isfinite(*value))
            throw Error("{} has to be one number or three, as in 0,1.5,-2", what);
        return *value;
    };
    const auto parts = Split(str, ',');
    if (parts.size() == 1) return Vector3(number(parts[0]));
    if (parts.size() == 3) return Vector3(number(parts[0]), number(parts[1]), number(parts[2]));
    return std::nullopt;
}

Vector3 StringExtends::ParseVector3(std::string_view str, std::string_view what) {
    if (const auto vector = TryParseVector3(str, what)) return *vector;
    // Hosts may count on the zero vector, but an object of scale zero cannot be seen, so the host hears of
    // it.
    LogError("{}", StandsForZero(str, what));
    return {};
}

std::string StandsForZero(std::string_view str, std::string_view what) {
    return fmt::format(R"({} is "{}", which is neither one number nor three, so it stands for 0,0,0)", what,
                       Excerpt(str));
}

// Writes x, y and z with commas between, the three-part form that TryParseVector3 splits.
std::string Vector3Extends::ParseString(Vector3 vector) {
    return fmt::format("{},{},{}", FormatFloat(vector.x), FormatFloat(vector.y), FormatFloat(vector.z));
}

}  // namespace arshow
