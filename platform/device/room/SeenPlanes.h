#pragma once

#include <vector>

#include "device/Device.h"
#include "device/room/Surface.h"

namespace arshow {

/// What the camera has looked at of the room's floor and walls.
class SeenPlanes {
public:
    explicit SeenPlanes(Vector3 roomSize);

    void Look(const Pose& eye, const Intrinsics& intrinsics);
    /// Those of which enough has been seen. `toMotion` maps the room's space into that of the report.
    std::vector<DevicePlane> Report(const Pose& toMotion) const;

private:
    struct Seen {
        Surface surface;
        std::vector<Vector2> outline;
        /// The middle of the outline when it first counted as a plane; the plane's pose stays there.
        std::optional<Vector2> origin;
    };

    std::vector<Seen> surfaces;
};

}  // namespace arshow
