#pragma once

#include <memory>

#include "core/Files.h"
#include "core/Math.h"

namespace arshow {

/// The value is the number of bytes in a pixel.
enum class PixelFormat { Grey = 1, Rgb = 3, Rgba = 4 };

/// Pixels in memory: sRGB, eight bits a channel, rows without padding, the top row first.
struct Picture {
    Picture() = default;
    Picture(Size size, PixelFormat format);

    int Channels() const { return static_cast<int>(format); }
    /// Column `x` of row `y`, counted from the top.
    std::uint8_t* At(int x, int y) { return &pixels[(std::size_t(y) * size.x + x) * Channels()]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * size.x + x) * Channels()]; }

    Picture Converted(PixelFormat to) const;
    /// Left and right swapped.
    Picture Mirrored() const;
    /// Top and bottom swapped.
    Picture Flipped() const;

    Size size;
    PixelFormat format = PixelFormat::Rgba;
    Bytes pixels;
};

/// A pinhole camera, in pixels of its picture, from the picture's top-left corner (so a centred camera has
/// its centre at half the size). The camera looks along +z with +y up.
struct Intrinsics {
    static Intrinsics FromFieldOfView(Size size, float horizontalDegrees);

    Vector2 Project(Vector3 point) const { return center + focal * Vector2(point.x, -point.y) / point.z; }
    /// The point at depth 1 that a pixel position shows.
    Vector3 Unproject(Vector2 at) const {
        return {(at.x - center.x) / focal.x, (center.y - at.y) / focal.y, 1};
    }

    Size size;
    Vector2 focal;
    Vector2 center;
};

/// One upright picture from a camera. Its pixels never change, so threads share them freely.
struct CameraPicture {
    std::shared_ptr<const Picture> picture;
    Intrinsics intrinsics;
    int index = 0;  ///< Counts the camera's pictures from 0.
};

}  // namespace arshow
