#pragma once

#include <vector>

#include "core/Picture.h"

namespace arshow {

/// The floor, a wall or the ceiling. Its points are metres from its lower-left corner, as seen from inside.
struct Surface {
    enum class Kind { Floor, Wall, Ceiling };

    /// The part that a camera sees within `reach` of its own plane: a convex outline, or none.
    std::vector<Vector2> PartInView(const Pose& eye, const Intrinsics& intrinsics, float reach) const;

    Kind kind = Kind::Wall;
    /// At the lower-left corner, with the room at negative z.
    Pose pose;
    Vector2 size;
};

/// The six surfaces of a room of that size.
std::vector<Surface> SurfacesOf(Vector3 roomSize);

}  // namespace arshow
