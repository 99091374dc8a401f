#pragma once

#include "render/Texture.h"
#include "render/gl/Handle.h"

namespace arshow::gl {

/// Pixels that someone else holds, the top row first.
struct PixelView {
    const std::uint8_t* data = nullptr;
    Size size;
    PixelFormat format = PixelFormat::Grey;
    /// From one row to the next, in pixels.
    int rowLength = 0;
};

/// One OpenGL texture. All of them, those drawn into as well, have their top row first like a Picture, so
/// that no pixels are ever flipped on their way in or out. The calls act on the active texture unit.
class Image {
public:
    Size StoredSize() const { return size; }
    GLuint Id() { return handle.Id(); }
    bool Exists() const { return handle.Exists(); }

    /// Makes room, without content, unless it has that very room already. Says whether it did.
    bool Allocate(Size wanted, GLenum wantedFormat, bool mipmaps = false);
    /// Uploads the regions, or everything where that is needed. Pixels too many for the card are scaled down.
    void Upload(PixelView pixels, std::span<const TexelRegion> regions, bool mipmaps);
    /// Binds it, to be sampled as `settings` asks.
    void Bind(const Texture& settings);

private:
    struct Sampling {
        Wrap wrapU;
        Wrap wrapV;
        bool smooth;

        bool operator==(const Sampling&) const = default;
    };

    TextureHandle handle;
    Size size;
    GLenum format = GL_NONE;
    bool hasMipmaps = false;
    std::optional<Sampling> sampling;
};

}  // namespace arshow::gl
