#pragma once

#include <future>
#include <memory>
#include <optional>

#include "core/Picture.h"
#include "vision/features/DescriptorIndex.h"
#include "vision/maps/SpatialMap.h"

namespace arshow {

/// A map's points, made ready to be searched. Never changes once made.
struct KnownPlace {
    /// Slow, so meant for a worker.
    explicit KnownPlace(std::vector<MapPoint> all);

    std::vector<MapPoint> points;
    DescriptorIndex index;
};

/// Finds the device in a map. A few pictures a second are compared with the map on the worker pool; in
/// between, and wherever the map shows nothing, the pose follows the device's own motion.
class Localizer {
public:
    struct Result {
        /// The camera's pose in the map, from the first time it was recognised on.
        std::optional<Pose> pose;
        /// Whether the place has been recognised within the last few seconds.
        bool found = false;
        /// Set when a comparison has just ended: whether it recognised the place.
        std::optional<bool> recognised;
    };

    explicit Localizer(std::shared_ptr<const KnownPlace> place);

    /// Takes the camera's next picture, with the device's motion at that moment.
    Result Track(const CameraPicture& picture, const Pose& motion);

private:
    /// The camera at one moment, in the map and as the device felt it.
    struct Fix {
        Pose pose;
        Pose motion;
    };

    static std::optional<Fix> Compare(const KnownPlace& place, const CameraPicture& picture,
                                      const Pose& motion, const std::optional<Fix>& last);
    bool IsFound() const;
    Pose Follow(const Pose& motion);

    std::shared_ptr<const KnownPlace> place;
    std::future<std::optional<Fix>> comparison;
    std::optional<Fix> fix;
    /// From the space of the motion into the map's, as last shown.
    std::optional<Pose> correction;
    int picturesSinceFix = 0;
    int picturesToComparison = 0;
};

}  // namespace arshow
