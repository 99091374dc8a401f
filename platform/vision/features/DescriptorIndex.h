#pragma once

#include <vector>

#include "vision/features/Feature.h"

namespace arshow {

/// Finds similar descriptors among many without looking at them all. Each is filed under several short runs
/// of its bits, and two that are alike most likely agree in one of those. Never changes once made.
class DescriptorIndex {
public:
    struct Neighbour {
        int index = 0;  ///< In the list that the index was made from.
        int distance = 0;
    };

    explicit DescriptorIndex(std::vector<Descriptor> all);

    /// The nearest few that lie within `maxDistance`, nearest first. One may be missed, the likelier the
    /// farther it is.
    std::vector<Neighbour> Nearest(const Descriptor& query, int count, int maxDistance) const;

private:
    static constexpr int kTables = 16;

    std::size_t Bucket(const Descriptor& descriptor, int table) const;

    std::vector<Descriptor> descriptors;
    int keyBits;
    std::vector<int> bucketStarts;  ///< Into `entries`, for the buckets of all tables in turn.
    std::vector<int> entries;
};

}  // namespace arshow
