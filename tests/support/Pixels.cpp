/*
 * Reads, compares and paints pixels by places that count from the lower-left corner, while a
 * Picture's rows count from the top. PixelAt() and PaintedPicture() turn the rows over, and the
 * other functions that read or paint a picture go through these two. Colours are compared and
 * printed as bytes, which come from BytesOf().
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace arshow {
namespace {

// Rounds instead of cutting off, since a byte that went through a float may come back a hair below
// its value.
glm::ivec4 BytesOf(Color color) { return glm::round(Vector4(color.r, color.g, color.b, color.a) * 255.0f); }

MATCHER_P2(IsNear, expected, steps,
           (negation ? "is not near " : "is near ") + testing::PrintToString(expected)) {
    return IsNearColor(arg, expected, steps);
}

}  // namespace

void PrintTo(const Color& color, std::ostream* out) {
    const glm::ivec4 bytes = BytesOf(color);
    *out << fmt::format("({}, {}, {}, {})", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color PixelAt(const Picture& picture, Vector2 point) {
    if (!Rect{{0, 0}, picture.size}.Contains(point))
        throw Error("{}, {} is off the picture", point.x, point.y);
    // In a picture 4 pixels high, a point at y = 0.5 lies in row 4 - 1 - 0 = 3, the last one.
    const std::uint8_t* pixel = picture.At(int(point.x), picture.size.y - 1 - int(point.y));
    if (picture.format == PixelFormat::Grey) return Color::FromBytes(*pixel, *pixel, *pixel);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2],
                            picture.format == PixelFormat::Rgba ? pixel[3] : 255);
}

Color PixelAtShare(const Picture& picture, Vector2 share) {
    return PixelAt(picture, share * Vector2(picture.size));
}

int CountPixels(const Picture& picture, const std::function<bool(Color)>& counts) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) count += counts(PixelAt(picture, Vector2(x, y)));
    }
    return count;
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

bool IsNearColor(Color actual, Color expected, int steps) {
    const glm::ivec4 apart = glm::abs(BytesOf(actual) - BytesOf(expected));
    return std::max({apart.r, apart.g, apart.b, apart.a}) <= steps;
}

testing::Matcher<Color> NearColor(Color expected, int steps) { return IsNear(expected, steps); }

Picture PaintedPicture(Size size, const std::function<Color(Size)>& paint, PixelFormat format) {
    // Painted with four channels whatever the format, so that one loop serves them all.
    Picture picture(size, PixelFormat::Rgba);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec4 bytes = BytesOf(paint({x, y}));
            for (int channel = 0; channel < 4; ++channel)
                picture.At(x, size.y - 1 - y)[channel] = bytes[channel];
        }
    }
    return picture.Converted(format);
}

Picture FilledPicture(Size size, Color color, PixelFormat format) {
    return PaintedPicture(
        size, [&](Size) { return color; }, format);
}

Picture QuarteredPicture(Size size, PixelFormat format) {
    const Color quarters[2][2] = {{kBlue, kWhite}, {kRed, kGreen}};
    // Doubling before the whole-number division gives 0 or 1. Of 5 rows, y = 2 gives 4 / 5 = 0 and
    // y = 3 gives 6 / 5 = 1, so the odd row goes to the lower half.
    return PaintedPicture(
        size, [&](Size at) { return quarters[2 * at.y / size.y][2 * at.x / size.x]; }, format);
}

}  // namespace arshow
