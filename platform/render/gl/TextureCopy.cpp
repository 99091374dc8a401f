/*
 * Keeps the card's copy of a picture, video or render texture up to date and binds it for
 * sampling, copying or drawing. Each public call first activates a unit, since uploads act on the
 * active one, then refreshes the copy, then uses it. Pictures and videos are uploaded when changed
 * or new, while a render texture gets its storage once.
 */
#include "render/gl/TextureCopy.h"

namespace arshow::gl {

// Clears obey the scissor and the write masks, so settings left by earlier drawing would limit
// them.
void AllowAllWrites() {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

void TextureCopy::Bind(Texture& texture, Unit unit) {
    Activate(unit);
    if (auto* picture = dynamic_cast<PictureTexture*>(&texture)) {
        Refresh(*picture);
    } else if (auto* video = dynamic_cast<VideoTexture*>(&texture)) {
        Refresh(*video);
    } else {
        // Casting a reference throws std::bad_cast for any other kind of texture.
        Refresh(dynamic_cast<RenderTexture&>(texture));
    }
    planes[0].Bind(texture);

    // The second plane exists just for videos, the one kind whose refresh fills it.
    if (unit != Unit::Main || !planes[1].Exists()) return;
    Activate(Unit::ChromaBlue);
    planes[1].Bind(texture);
    Activate(Unit::ChromaRed);
    planes[2].Bind(texture);
}

void TextureCopy::CopyIntoTarget(PictureTexture& texture) {
    Bind(texture, Unit::Spare);
    const Size size = planes[0].StoredSize();
    // Only the read side is bound, so the draw side stays the caller's target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, planes[0].Id(), 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Size TextureCopy::BindAsTarget(const RenderTexture& target) {
    Activate(Unit::Spare);
    Refresh(target);
    const Size size = planes[0].StoredSize();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    AllowAllWrites();
    return size;
}

void TextureCopy::Refresh(PictureTexture& texture) {
    const auto changes = texture.TakeChanges();
    // A first upload goes ahead without changes, because Image::Upload sends the whole picture
    // into new storage.
    if (changes.empty() && planes[0].Exists()) return;
    const Picture& picture = texture.Pixels();
    planes[0].Upload({picture.pixels.data(), picture.size, picture.format, picture.size.x}, changes,
                     texture.HasMipmaps());
    texture.Uploaded();
}

void TextureCopy::Refresh(VideoTexture& texture) {
    if (!texture.TakeChange() && planes[0].Exists()) return;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const VideoFrame::Plane& plane = texture.Frame().planes[i];
        const TexelRegion whole{{0, 0}, plane.size};
        planes[i].Upload({plane.data, plane.size, PixelFormat::Grey, plane.stride}, {&whole, 1}, false);
    }
}

void TextureCopy::Refresh(const RenderTexture& texture) {
    if (planes[0].Exists()) return;
    // Each axis is capped at the card's limit, so the stored size can be smaller than the
    // texture's dimensions. BindAsTarget returns the stored one for that reason.
    planes[0].Allocate(glm::min(texture.Dimensions(), Limit(GL_MAX_TEXTURE_SIZE)), GL_RGBA8);

    // It may first be met in the middle of a pass, which has to go on undisturbed.
    const GLuint inUse = Limit(GL_DRAW_FRAMEBUFFER_BINDING);
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, planes[0].Id(), 0);
    AllowAllWrites();
    // Fresh storage holds undefined texels; clearing makes a target that is sampled before it is
    // drawn read as transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, inUse);
    Switch(GL_SCISSOR_TEST, isScissored);
}

}  // namespace arshow::gl
