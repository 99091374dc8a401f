#pragma once

#include <optional>

#include "render/Mesh.h"

namespace arshow {

bool SameRect(const Rect& a, const Rect& b);
/// The upright rectangle around what a mapping makes of one.
Rect Mapped(const Rect& rect, const Matrix& mapping);

/// Upright quads in the xy plane, which can be cut to a window. A mesh is rebuilt only when what it shows
/// changes.
class QuadMesh {
public:
    void Set(MeshData quads);
    /// Empty when there is nothing to draw.
    Shared<Mesh> Within(const std::optional<Rect>& window);

private:
    Shared<Mesh> whole;
    Shared<Mesh> cut;
    std::optional<Rect> cutTo;
};

/// A texture spread over a rectangle. Its borders (left, bottom, right, top) are not stretched.
struct Patch {
    Rect rect;
    /// In the rectangle's units; they shrink together where they would not fit.
    Vector4 border;
    /// As shares of the texture.
    Vector4 textureBorder;
};

/// The quads of a patch, kept from frame to frame.
class PatchMesh {
public:
    QuadMesh& For(const Patch& patch);

private:
    std::optional<Patch> built;
    QuadMesh quads;
};

}  // namespace arshow
