#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "core/Picture.h"

namespace arshow {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

void PrintTo(const Color& color, std::ostream* out);

/// The pixel at a screen point, which counts from the lower-left corner.
Color PixelAt(const Picture& picture, Vector2 point);
/// The pixel at a share of the width and height, from the lower-left corner.
Color PixelAtShare(const Picture& picture, Vector2 share);
int CountPixels(const Picture& picture, const std::function<bool(Color)>& counts);
/// The mean of red, green and blue.
float Brightness(Color color);

/// Whether no channel differs by more than so many steps of 255.
bool IsNearColor(Color actual, Color expected, int steps = 2);
testing::Matcher<Color> NearColor(Color expected, int steps = 2);

/// `paint` is given each pixel's place from the lower-left corner.
Picture PaintedPicture(Size size, const std::function<Color(Size)>& paint,
                       PixelFormat format = PixelFormat::Rgba);
Picture FilledPicture(Size size, Color color, PixelFormat format = PixelFormat::Rgba);
/// Red at the upper left, green at the upper right, blue at the lower left and white at the lower right.
Picture QuarteredPicture(Size size, PixelFormat format = PixelFormat::Rgba);

}  // namespace arshow
