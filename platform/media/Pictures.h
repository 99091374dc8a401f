#pragma once

#include "core/Picture.h"

// Any thread may call these.
namespace arshow {

/// Decodes PNG, JPEG, WebP, BMP or GIF, told apart by content, as RGBA and upright. The size is bounded, and
/// a file that decodes with errors, such as a cut one, is refused. An error starts with `name`.
Picture DecodePicture(ByteView bytes, const std::string& name);

Bytes EncodePng(const Picture& picture);
/// The quality runs from 1 to 100.
Bytes EncodeJpeg(const Picture& picture, int quality);

Picture Resized(const Picture& picture, Size size);

}  // namespace arshow
