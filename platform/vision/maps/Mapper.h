#pragma once

#include <functional>
#include <future>
#include <memory>

#include "core/Picture.h"
#include "vision/maps/SpatialMap.h"

namespace arshow {

/// Builds a map while the device is carried about. Whenever the camera has a new view of the place, its
/// picture becomes a key frame, whose features are triangulated with those of earlier ones on the worker
/// pool. The map's world is that of the device's motion at the first picture; where the motion drifts, the
/// pictures count.
class Mapper {
public:
    /// Takes the camera's next picture, with the device's motion at that moment.
    void Add(const CameraPicture& picture, const Pose& motion);
    /// The camera's pose in the map.
    Pose PoseAt(const Pose& motion) const { return correction * motion; }

    /// The points so far. Another list, not a changed one, when they have changed; null before the first.
    std::shared_ptr<const std::vector<MapPoint>> Points() const { return points; }

    /// A job that refines the map as it stands now and returns its points. Slow, so meant for a worker. The
    /// mapper may go on meanwhile, or end.
    std::function<std::vector<MapPoint>()> FinishingJob() const;

private:
    struct Stage;

    bool IsNewView(const Pose& motion) const;

    /// Each stage is made from a copy of the one before, and never changes.
    std::shared_future<std::shared_ptr<const Stage>> latest;
    std::shared_ptr<const std::vector<MapPoint>> points;
    std::vector<Pose> keyMotions;
    Pose correction;
};

}  // namespace arshow
