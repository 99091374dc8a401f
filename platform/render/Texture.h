#pragma once

#include <array>
#include <utility>

#include "core/Picture.h"
#include "render/Identity.h"
#include "scene/Resource.h"

namespace arshow {

class FieldList;

enum class Wrap { Repeat, Clamp, Mirror };
inline auto EnumNames(Wrap) { return std::array{"Repeat", "Clamp", "Mirror"}; }

/// A part of a picture, in pixels from its top-left corner.
struct TexelRegion {
    Size from;
    Size to;

    Size Extent() const { return to - from; }
    bool IsEmpty() const { return from.x >= to.x || from.y >= to.y; }
};

/// Something a material can show. Texture coordinates and texels count from the lower-left corner.
class Texture : public Resource {
public:
    virtual Size Dimensions() const = 0;
    int Width() const { return Dimensions().x; }
    int Height() const { return Dimensions().y; }
    const Identity& Id() const { return identity; }

    Wrap wrapU = Wrap::Clamp;
    Wrap wrapV = Wrap::Clamp;
    bool smooth = true;

private:
    Identity identity;
};

/// A texture whose texels are in memory, where they can be read and changed. What changed is uploaded when
/// the texture is next drawn, once, and no more of it than changed.
class PictureTexture final : public Texture {
public:
    enum class Mipmaps { Off, On };
    /// Whether the texels stay in memory once the graphics card has them. Those of a texture that is only
    /// ever drawn need not: afterwards it keeps its size and format, and cannot be read, changed or uploaded
    /// again.
    enum class Texels { Kept, LetGoOnceUploaded };

    explicit PictureTexture(Picture pixels, Mipmaps mipmaps = Mipmaps::On);
    /// Shows a picture that others read too; editing it makes a private copy.
    explicit PictureTexture(std::shared_ptr<const Picture> pixels, Mipmaps mipmaps = Mipmaps::On,
                            Texels texels = Texels::Kept);

    Size Dimensions() const override { return picture->size; }
    bool HasMipmaps() const { return mipmaps == Mipmaps::On; }
    PixelFormat Format() const { return picture->format; }
    const Picture& Pixels() const;
    void Replace(std::shared_ptr<const Picture> next);

    /// The opacity of a texel, from 0 to 255.
    int Alpha(int x, int y) const;
    /// Changes the opacity of a texel and keeps its colour. The texture has to be RGBA.
    void SetAlpha(int x, int y, int alpha);
    /// Makes the texels of row `y` from `fromX` up to but not including `toX` clear, as far as they lie in
    /// the texture, and says how many were not clear before. Much faster than SetAlpha() for each.
    int ClearAlpha(int y, int fromX, int toX);
    /// Copies a picture of the same format in, with its lower-left corner at the given texel.
    void Paste(const Picture& part, int x, int y);

    /// What has changed since the last call.
    std::vector<TexelRegion> TakeChanges();
    /// Tells it that the graphics card holds all of it now.
    void Uploaded();

private:
    /// The first of `count` texels of a row, to be written to.
    std::uint8_t* Edit(int x, int y, int count);
    void RequireInside(int x, int y) const;
    void RequireAlpha() const;
    void RequireTexels() const;

    std::shared_ptr<const Picture> picture;
    /// The same picture, once nobody else reads it.
    std::shared_ptr<Picture> editable;
    Mipmaps mipmaps;
    Texels texels = Texels::Kept;
    bool isLetGo = false;
    bool replaced = false;
    /// For each band of rows, what was edited in it.
    std::vector<TexelRegion> edits;
};

/// One frame of a video as its decoder leaves it: a plane of brightness and two of colour.
struct VideoFrame {
    struct Plane {
        const std::uint8_t* data = nullptr;
        int stride = 0;
        Size size;
    };

    std::array<Plane, 3> planes;
    bool fullRange = false;
    bool bt709 = false;
    /// Quarter turns, clockwise, that make the frame upright.
    int quarterTurns = 0;
    /// Keeps the planes' memory alive.
    std::shared_ptr<const void> storage;
};

/// Shows video frames: the planes are uploaded as they are, then converted and turned upright by the shader.
class VideoTexture final : public Texture {
public:
    /// Of the upright picture.
    explicit VideoTexture(Size size);

    Size Dimensions() const override { return size; }
    void Show(VideoFrame next);

    /// Black until one is shown.
    const VideoFrame& Frame() const { return frame; }
    /// Whether a frame was shown since the last call.
    bool TakeChange() { return std::exchange(changed, false); }

private:
    Size size;
    VideoFrame frame;
    bool changed = false;
};

/// A texture that cameras and Graphics draw into. In a template: {"size": [w, h]}.
class RenderTexture final : public Texture {
public:
    /// Clear at first. Throws unless it is at least one texel each way.
    explicit RenderTexture(Size size);

    Size Dimensions() const override { return size; }

private:
    Size size;
};

/// A picture with a size in the world or on a canvas. In a template: a file name, or an object with these
/// fields.
class Sprite final : public Resource {
public:
    Sprite() = default;
    explicit Sprite(Shared<Texture> texture) : texture(std::move(texture)) {}

    void Fields(FieldList& fields);

    Shared<Texture> texture;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Left, bottom, right and top, in pixels: what a sliced image does not stretch.
    Vector4 border;
};

}  // namespace arshow
