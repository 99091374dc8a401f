#pragma once

#include <memory>

#include "vision/maps/View.h"

namespace arshow::mapping {

/// A camera picture that a map is built from.
struct KeyFrame {
    std::shared_ptr<const View> view;
    Pose motion;  ///< As the device felt it.
    Pose pose;    ///< In the map.
    /// For each mark, whether a point has it.
    std::vector<bool> taken;
};

/// A mark of a key frame, by their indices.
struct Observation {
    int frame = 0;
    int mark = 0;
};

/// A map in the making, with all that it was made from. Its first key frame lies where the device felt it.
struct Survey {
    /// Places a picture among the points, finds new ones in it, and lets the latest key frames settle.
    void Add(const CameraPicture& picture, const Pose& motion);
    /// Lets all the key frames settle, which spreads the device's drift where the walk has crossed itself.
    void Settle();

    /// The points that have been seen often enough, and from far enough apart, to be relied on.
    std::vector<MapPoint> SurePoints() const;

    /// Records that a point has been seen once more.
    void Observe(int point, Observation observation);
    const Mark& MarkOf(Observation observation) const;

    std::vector<KeyFrame> frames;
    std::vector<MapPoint> points;
    /// For each point.
    std::vector<std::vector<Observation>> observations;
};

}  // namespace arshow::mapping
