#pragma once

#include <optional>
#include <span>

#include "render/Material.h"
#include "render/Mesh.h"

namespace arshow {

/// One mesh to draw with one material.
struct DrawItem {
    Shared<Mesh> mesh;
    Shared<Material> material;
    Matrix toWorld;
    /// Multiplies the material's colour.
    Color tint;
    /// Takes the place of the material's main texture.
    Shared<Texture> texture;
    bool castsShadow = false;
};

/// Collects what one view draws. An item without a mesh or a material is left out.
class DrawList {
public:
    struct Entry {
        DrawItem item;
        /// Of the layered items it belongs to, if it does.
        std::optional<Vector3> layersCenter;
    };

    explicit DrawList(const Pose& eye = {}) : eye(eye) {}

    /// Where the view is seen from, for things that turn to face it.
    const Pose& Eye() const { return eye; }

    void Add(DrawItem item);
    /// Items that lie flat on each other, as on a canvas: sorted as one by `center`, then drawn in the given
    /// order without writing depth.
    void AddLayered(std::vector<DrawItem> items, Vector3 center);

    std::span<const Entry> Entries() const { return entries; }

private:
    void Append(Entry entry);

    Pose eye;
    std::vector<Entry> entries;
};

}  // namespace arshow
