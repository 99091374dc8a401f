/*
 * Turns pixels held by a caller into OpenGL textures. Upload asks Allocate for room, which keeps
 * storage that matches and otherwise starts a new texture that must then be filled completely.
 * Bind remembers the sampling it last set and touches the parameters only when they differ.
 */
#include "render/gl/Image.h"

#include <algorithm>
#include <bit>

namespace arshow::gl {
namespace {

struct Formats {
    GLenum stored;
    GLenum given;
};

Formats FormatsOf(PixelFormat format) {
    if (format == PixelFormat::Grey) return {GL_R8, GL_RED};
    return format == PixelFormat::Rgb ? Formats{GL_RGB8, GL_RGB} : Formats{GL_RGBA8, GL_RGBA};
}

GLint WrapMode(Wrap wrap) {
    if (wrap == Wrap::Clamp) return GL_CLAMP_TO_EDGE;
    return wrap == Wrap::Repeat ? GL_REPEAT : GL_MIRRORED_REPEAT;
}

// The format's value serves as bytes per pixel, while rowLength counts pixels. With a rowLength of
// 8 and 3 bytes per pixel, place (2, 1) starts at byte (8 + 2) * 3 = 30.
const std::uint8_t* At(const PixelView& pixels, Size place) {
    return pixels.data +
           (std::size_t(place.y) * pixels.rowLength + place.x) * static_cast<int>(pixels.format);
}

/// Each pixel is the mean of a block of the source's.
Picture Shrunk(const PixelView& source, Size block) {
    // Rounds up, so leftovers at the right and bottom get a pixel too: a width of 10 in blocks of
    // 4 gives 3, the last a mean of 2 columns.
    Picture result((source.size + block - 1) / block, source.format);
    for (int y = 0; y < result.size.y; ++y) {
        for (int x = 0; x < result.size.x; ++x) {
            const Size from = Size(x, y) * block;
            const Size span = glm::min(block, source.size - from);
            for (int channel = 0; channel < result.Channels(); ++channel) {
                const int count = span.x * span.y;
                // Starting at half the count rounds to the nearest: four values that add up to 7
                // give (2 + 7) / 4 = 2, not 1.
                long long sum = count / 2;
                for (int i = 0; i < count; ++i)
                    sum += At(source, from + Size(i % span.x, i / span.x))[channel];
                result.At(x, y)[channel] = static_cast<std::uint8_t>(sum / count);
            }
        }
    }
    return result;
}

}  // namespace

bool Image::Allocate(Size wanted, GLenum wantedFormat, bool mipmaps) {
    const bool fits = wanted == size && wantedFormat == format && mipmaps == hasMipmaps;
    // Storage made by glTexStorage2D cannot be resized, so the texture itself is replaced. This
    // also forgets the sampling, which makes the next Bind set the parameters again.
    if (!fits) *this = {};
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    if (fits) return false;

    size = wanted;
    format = wantedFormat;
    hasMipmaps = mipmaps;
    // The full chain down to a single texel: a longest side of 1000 gives 10 levels.
    const auto levels = mipmaps ? std::bit_width(unsigned(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels), format, size.x, size.y);
    if (format == GL_R8) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    return true;
}

void Image::Upload(PixelView pixels, std::span<const TexelRegion> regions, bool mipmaps) {
    const TexelRegion whole{{0, 0}, pixels.size};
    const int limit = Limit(GL_MAX_TEXTURE_SIZE);
    if (pixels.size.x > limit || pixels.size.y > limit) {
        // Each axis has its own block size: with a limit of 4096, 5000 by 3000 pixels use blocks
        // of 2 by 1 and become 2500 by 3000. The result fits, so the call below recurses just
        // once.
        const Picture small = Shrunk(pixels, (pixels.size + limit - 1) / limit);
        const TexelRegion all{{0, 0}, small.size};
        return Upload({small.pixels.data(), small.size, small.format, small.size.x}, {&all, 1}, mipmaps);
    }

    const Formats formats = FormatsOf(pixels.format);
    // New storage has no content, so the caller's regions would leave gaps.
    if (Allocate(pixels.size, formats.stored, mipmaps)) regions = {&whole, 1};
    // Rows follow each other without padding. At the default alignment of 4, a row of 3 RGB pixels
    // would be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.rowLength);
    for (const auto& [from, to] : regions) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, to.x - from.x, to.y - from.y, formats.given,
                        GL_UNSIGNED_BYTE, At(pixels, from));
    }
    // The row length belongs to the context, not the texture, and would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Image::Bind(const Texture& settings) {
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    const Sampling wanted{settings.wrapU, settings.wrapV, settings.smooth};
    if (std::exchange(sampling, wanted) == wanted) return;

    const GLint near = wanted.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    hasMipmaps && wanted.smooth ? GL_LINEAR_MIPMAP_LINEAR : near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wanted.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wanted.wrapV));
}

}  // namespace arshow::gl
