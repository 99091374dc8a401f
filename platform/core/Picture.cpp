/*
 * Makes pictures and derives new ones from them: other formats, mirror images, and the intrinsics
 * of an ideal camera. The sized constructor allocates the buffer that every derived picture then
 * fills through At() or a pixel converter, so sources are left unchanged.
 */
#include "core/Picture.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace arshow {
namespace {

template <int From, int To>
void ConvertPixels(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    for (; count > 0; --count, from += From, to += To) {
        if constexpr (To == 1) {
            // The weights add up to 256 and 128 rounds to nearest, so white stays white: (256 *
            // 255 + 128) >> 8 = 255.
            to[0] = (77 * from[0] + 150 * from[1] + 29 * from[2] + 128) >> 8;
        } else {
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[From == 1 ? 0 : channel];
            if constexpr (To == 4) to[3] = 255;
        }
    }
}

// Expects two different formats; Converted() has returned a copy by then if they are equal.
auto Converter(PixelFormat from, PixelFormat to) {
    using enum PixelFormat;
    if (from == Grey) return to == Rgb ? ConvertPixels<1, 3> : ConvertPixels<1, 4>;
    if (from == Rgb) return to == Grey ? ConvertPixels<3, 1> : ConvertPixels<3, 4>;
    return to == Grey ? ConvertPixels<4, 1> : ConvertPixels<4, 3>;
}

/// Fresh memory is handed out page by page, which for a photograph takes longer than decoding it. A system
/// that has no huge pages ignores this.
void AskForHugePages(Bytes& unwritten) {
    constexpr std::size_t kHugePage = 2 << 20;
    void* start = unwritten.data();
    std::size_t length = unwritten.capacity();
    // std::align moves `start` up to a huge page boundary and shortens `length` by as much.
    if (length < 4 * kHugePage || !std::align(kHugePage, kHugePage, start, length)) return;
    madvise(start, length / kHugePage * kHugePage, MADV_HUGEPAGE);
}

}  // namespace

Picture::Picture(Size size, PixelFormat format) : size(size), format(format) {
    if (size.x < 0 || size.y < 0) throw Error("A picture cannot be {}x{} pixels", size.x, size.y);
    const std::size_t bytes = std::size_t(size.x) * size.y * Channels();
    // Reserving first leaves the pages untouched until the advice is given; resize() then writes
    // to them.
    pixels.reserve(bytes);
    AskForHugePages(pixels);
    pixels.resize(bytes);
}

Picture Picture::Converted(PixelFormat to) const {
    if (to == format) return *this;
    Picture result(size, to);
    Converter(format, to)(pixels.data(), result.pixels.data(), std::size_t(size.x) * size.y);
    return result;
}

Picture Picture::Mirrored() const {
    Picture result(size, format);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) std::copy_n(At(x, y), Channels(), result.At(size.x - 1 - x, y));
    }
    return result;
}

Picture Picture::Flipped() const {
    Picture result(size, format);
    // Without the width test, At(0, y) would index into an empty buffer.
    for (int y = 0; y < size.y && size.x > 0; ++y) {
        std::copy_n(At(0, y), size.x * Channels(), result.At(0, size.y - 1 - y));
    }
    return result;
}

Intrinsics Intrinsics::FromFieldOfView(Size size, float horizontalDegrees) {
    const Vector2 half = Vector2(size) * 0.5f;
    // One focal length serves both axes, so pixels are square. 640 pixels across 90 degrees give
    // 320 / tan(45) = 320.
    return {size, Vector2(half.x / std::tan(glm::radians(horizontalDegrees) / 2)), half};
}

}  // namespace arshow
