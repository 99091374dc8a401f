#pragma once

#include <array>

#include "core/Picture.h"
#include "scene/Resource.h"

namespace arshow {

enum class Wrap { Repeat, Clamp, Mirror };
inline auto EnumNames(Wrap) { return std::array{"Repeat", "Clamp", "Mirror"}; }

/// Something a material can show. Texture coordinates and texels count from the lower-left corner.
class Texture : public Resource {
public:
    virtual Size Dimensions() const = 0;
    int Width() const { return Dimensions().x; }
    int Height() const { return Dimensions().y; }

    Wrap wrapU = Wrap::Clamp;
    Wrap wrapV = Wrap::Clamp;
    bool smooth = true;
};

/// A texture whose texels are in memory, where they can be read and changed. What changed is uploaded when
/// the texture is next drawn, once, and no more of it than changed.
class PictureTexture final : public Texture {
public:
    enum class Mipmaps { Off, On };

    explicit PictureTexture(Picture picture, Mipmaps mipmaps = Mipmaps::On);
    /// Shows a picture that others read too; editing it makes a private copy.
    explicit PictureTexture(std::shared_ptr<const Picture> picture, Mipmaps mipmaps = Mipmaps::On);

    Size Dimensions() const override;
    const Picture& Pixels() const;
    void Replace(std::shared_ptr<const Picture> picture);

    /// The opacity of a texel, from 0 to 255.
    int Alpha(int x, int y) const;
    /// Changes the opacity of a texel and keeps its colour. The texture has to be RGBA.
    void SetAlpha(int x, int y, int alpha);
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

    Size Dimensions() const override;
    void Show(VideoFrame frame);
};

/// A texture that cameras and Graphics draw into. In a template: {"size": [w, h]}.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Size size);

    Size Dimensions() const override;
};

/// A picture with a size in the world or on a canvas. In a template: a file name, or an object with these
/// fields.
class Sprite final : public Resource {
public:
    Sprite() = default;
    explicit Sprite(Shared<Texture> texture) : texture(std::move(texture)) {}

    Shared<Texture> texture;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Left, bottom, right and top, in pixels: what a sliced image does not stretch.
    Vector4 border;
};

}  // namespace arshow
