#pragma once

#include <optional>
#include <vector>

#include "vision/image/PlacementFit.h"

namespace arshow::targets {

/// A feature of a camera picture that looks like one of a target. With their sizes and directions, a single
/// pair already says roughly how the whole target lies.
struct FeaturePair {
    cv::Vec2f place;
    cv::Vec2f pixel;
    cv::Matx22f slope;  ///< Pixels per unit of place.
    float scale;        ///< Of the camera picture's feature.
    int distance;       ///< Between the descriptors.
};

/// Pairs that say the same about a target.
struct Consensus {
    std::vector<FeaturePair> pairs;
    double weight;  ///< How unlikely it is that they do so by chance.
};

/// The few weightiest groups among the pairs of one target.
std::vector<Consensus> FindConsensus(std::vector<FeaturePair> pairs);

/// The placement that a group speaks for, unless it falls apart on a closer look.
std::optional<Placement> PlacementOf(const Consensus& consensus, const cv::Matx33d& camera);

}  // namespace arshow::targets
