#pragma once

#include <string>

#include "core/Picture.h"

namespace arshow {

/// Red, green, blue and white quarters in reading order, so that every turn and mirroring looks different.
inline Picture Quarters(Size size, PixelFormat format = PixelFormat::Rgb) {
    Picture picture(size, PixelFormat::Rgb);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int quarter = (y >= size.y / 2) * 2 + (x >= size.x / 2);
            for (int channel = 0; channel < 3; ++channel) {
                picture.At(x, y)[channel] = quarter == channel || quarter == 3 ? 230 : 20;
            }
        }
    }
    return picture.Converted(format);
}

/// The colours in the middles of a picture's quarters, in reading order: "RGBW" for Quarters() itself, with
/// "?" for a colour that is off.
inline std::string QuarterColors(const Picture& picture) {
    std::string colors;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto* pixel = picture.At(picture.size.x * (1 + quarter % 2 * 2) / 4,
                                       picture.size.y * (1 + quarter / 2 * 2) / 4);
        int bright = 0;
        bool clean = true;
        for (int channel = 0; channel < 3; ++channel) {
            bright |= (pixel[channel] > 128) << channel;
            clean = clean && std::abs(pixel[channel] - (pixel[channel] > 128 ? 230 : 20)) <= 8;
        }
        colors += clean ? "?RG?B??W"[bright] : '?';
    }
    return colors;
}

}  // namespace arshow
