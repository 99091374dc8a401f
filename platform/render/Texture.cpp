/*
 * Checks what video and render textures are given, and names a sprite's template fields.
 */
#include "render/Texture.h"

#include "core/Error.h"
#include "scene/FieldList.h"

namespace arshow {

VideoTexture::VideoTexture(Size size) : size(size) {
    // Static because the frame keeps pointers to these bytes; each plane is a single texel.
    static constexpr std::uint8_t kBlackTexel[] = {16, 128, 128};
    for (std::size_t i = 0; i < frame.planes.size(); ++i) frame.planes[i] = {&kBlackTexel[i], 1, {1, 1}};
}

void VideoTexture::Show(VideoFrame next) {
    // Checked before anything is stored, so a refused frame leaves the last one showing.
    for (const VideoFrame::Plane& plane : next.planes) {
        if (!plane.data || plane.size.x < 1 || plane.size.y < 1 || plane.stride < plane.size.x) {
            throw Error("A video frame lacks one of its planes");
        }
    }
    frame = std::move(next);
    changed = true;
}

RenderTexture::RenderTexture(Size size) : size(size) {
    if (size.x < 1 || size.y < 1) throw Error("A render texture cannot be {}x{}", size.x, size.y);
}

void Sprite::Fields(FieldList& fields) {
    fields.Require("texture", texture).Add("pivot", pivot);
    fields.Add("pixelsPerUnit", pixelsPerUnit).Add("border", border);
}

}  // namespace arshow
