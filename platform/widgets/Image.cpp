/*
 * Paints a sprite, texture or plain colour into the rectangle that the layout gives it. Image
 * works out which patch to fill from its sprite's size and border, while TextureImage always fills
 * the whole rectangle.
 */
#include "widgets/Image.h"

#include <algorithm>

namespace arshow {
namespace {

float UnitsPerPixel(const Sprite& sprite) {
    // 200 pixels per unit make a pixel half a unit wide. Zero or less counts as 100.
    return sprite.pixelsPerUnit > 0 ? 100 / sprite.pixelsPerUnit : 1;
}

}  // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("sprite", sprite).Add("sliced", sliced).Add("keepAspect", keepAspect);
}

void Image::SetNativeSize() {
    // NativeSize() reads the sprite and its texture without a test, so its callers have to make
    // sure of both.
    if (!sprite || !sprite->texture) return;
    Area()->SetSize(NativeSize());
}

void Image::Paint(Painter& painter) {
    if (sprite && sprite->texture) {
        painter.Add(mesh.For(PatchIn(painter.Area())), Tint(), sprite->texture);
    } else {
        painter.Add(mesh.For({painter.Area()}), Tint());
    }
}

Vector2 Image::NativeSize() const { return Vector2(sprite->texture->Dimensions()) * UnitsPerPixel(*sprite); }

Patch Image::PatchIn(const Rect& rect) const {
    if (sliced) {
        const Vector2 pixels = sprite->texture->Dimensions();
        // The border goes in twice, as units on the canvas and as a share of the texture. 10
        // pixels of a texture 100 wide, at 200 per unit, are 5 units and 0.1.
        return {rect, sprite->border * UnitsPerPixel(*sprite), sprite->border / Vector4(pixels, pixels)};
    }
    if (!keepAspect) return {rect};
    const Vector2 room = rect.Size() / NativeSize();
    // The tighter direction decides: a 50 by 50 sprite in 200 by 100 has room for 4 and 2, so it
    // is drawn 100 by 100 in the middle.
    const Vector2 half = NativeSize() * std::min(room.x, room.y) / 2.0f;
    return {{rect.Center() - half, rect.Center() + half}};
}

void TextureImage::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("texture", texture).Add("material", material);
}

Shared<Material> TextureImage::OwnMaterial() {
    // Also true when another material has been assigned since the last call; that one is then
    // copied, so changes to the result never reach a shared material.
    if (!material || material != ownMaterial) {
        material = ownMaterial = material ? Make<Material>(*material) : MakeFlatMaterial();
    }
    return material;
}

void TextureImage::Paint(Painter& painter) {
    painter.Add(mesh.For({painter.Area()}), Tint(), texture, material);
}

}  // namespace arshow
