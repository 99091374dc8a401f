#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "vision/features/DescriptorIndex.h"
#include "vision/image/Consensus.h"
#include "vision/image/Footprint.h"

namespace arshow::targets {

using TargetModels = std::map<int, std::shared_ptr<const TargetModel>>;

struct Find {
    int target = 0;
    Placement placement;
    double share = 0;  ///< Of its alignment.
};

/// Looks for a set of targets anywhere in camera pictures. All their features share one index, so many
/// targets take little longer than one. Cheap to make; searching is for a worker, one picture at a time.
class TargetSearch {
public:
    /// So many searches in a row look at a picture in every way that there is.
    static constexpr int kRound = 4;

    explicit TargetSearch(TargetModels targets) : targets(std::move(targets)) {}

    /// The targets that are in the picture besides those being followed. One is found in the place of a
    /// followed one only if it is the better likeness.
    std::vector<Find> Search(const Frame& frame, const std::vector<Find>& followed);

private:
    struct Entry {
        int target;
        const TargetFeature* feature;
    };

    void BuildIndex();
    std::vector<Feature> FeaturesOf(const cv::Mat1b& picture);
    std::map<int, std::vector<FeaturePair>> Pair(const std::vector<Feature>& features) const;
    std::vector<Find> Verify(std::map<int, std::vector<FeaturePair>> pairs, const Frame& frame) const;
    std::vector<Find> Choose(std::vector<Find> finds, const std::vector<Find>& followed,
                             const Frame& frame) const;
    Footprint FootprintOf(const Find& find, const Frame& frame) const;

    TargetModels targets;
    std::vector<Entry> entries;
    std::optional<DescriptorIndex> index;
    unsigned searches = 0;
};

}  // namespace arshow::targets
