#pragma once

#include "render/gl/Image.h"

namespace arshow::gl {

/// The texture units, which the shaders' samplers are named after.
enum class Unit { Main, ChromaBlue, ChromaRed, Mask, MetallicRoughness, Normal, Emission, Shadow, Spare };

inline void Activate(Unit unit) { glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit)); }

/// Makes the next clear or copy reach the whole of the bound frame buffer.
void AllowAllWrites();

/// A texture of any kind on the graphics card.
class TextureCopy {
public:
    /// Uploads what has changed, then binds it. A video's planes of colour go along only with the main unit.
    void Bind(Texture& texture, Unit unit);

    /// Uploads what has changed, then copies it texel for texel into the bound target.
    void CopyIntoTarget(PictureTexture& texture);

    /// Makes it what is drawn into and read from, all over. Returns its size on the card.
    Size BindAsTarget(const RenderTexture& target);

private:
    void Refresh(PictureTexture& texture);
    void Refresh(VideoTexture& texture);
    void Refresh(const RenderTexture& texture);

    std::array<Image, 3> planes;
    FramebufferHandle framebuffer;
};

}  // namespace arshow::gl
