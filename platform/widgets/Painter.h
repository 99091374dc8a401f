#pragma once

#include "render/Drawable.h"
#include "widgets/Quads.h"

namespace arshow {

/// Where and how the laying out of a canvas found an object.
struct Placement {
    Matrix toWorld;
    Rect rect;
    float alpha = 1;
    /// In the object's own space: what lies outside is neither drawn nor touched.
    std::optional<Rect> window;
};

/// What a graphic draws with.
class Painter {
public:
    Painter(std::vector<DrawItem>& items, const Shared<Material>& plain, const Placement& placement)
        : items(items), plain(plain), placement(placement) {}

    const Rect& Area() const { return placement.rect; }
    /// Without a material it is drawn unlit and see-through.
    void Add(QuadMesh& quads, Color tint, Shared<Texture> texture = {},
             const Shared<Material>& material = {});

private:
    std::vector<DrawItem>& items;
    const Shared<Material>& plain;
    const Placement& placement;
};

}  // namespace arshow
