#pragma once

#include <span>
#include <vector>

#include "core/Picture.h"
#include "vision/maps/SpatialMap.h"

namespace arshow::mapping {

/// A feature as a direction from the camera, which is the same whatever camera took the picture.
struct Mark {
    Vector2 at;       ///< Where it lies at depth 1.
    float noise = 0;  ///< How far off that usually is.
    Descriptor descriptor{};

    Vector3 Direction() const { return glm::normalize(Vector3(at, 1)); }
};

/// A map point and the mark that is taken to show it, by their indices.
struct Match {
    int point = 0;
    int mark = 0;
};

/// Descriptors that differ in more bits are not taken for the same place.
inline constexpr int kMaxLikeness = 56;

/// The marks of one camera picture.
class View {
public:
    /// Slow, so meant for a worker.
    explicit View(const CameraPicture& picture);

    const std::vector<Mark>& Marks() const { return marks; }

    /// Looks for each point within `radius` (at depth 1) of where a camera at `pose` would see it. No mark
    /// gets two points.
    std::vector<Match> MatchNear(std::span<const MapPoint> points, const Pose& pose, float radius) const;

private:
    std::vector<Mark> marks;  ///< From left to right.
    Rect field;
};

}  // namespace arshow::mapping
