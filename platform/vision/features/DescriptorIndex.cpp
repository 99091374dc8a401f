/*
 * Files each descriptor in sixteen tables, keyed by bits from a different run in each, and
 * compares a query only with those that share a bucket with it. The constructor lays out all
 * tables in one array by a counting sort.
 */
#include "vision/features/DescriptorIndex.h"

#include <algorithm>
#include <numeric>

namespace arshow {

// For 1000 descriptors the keys have 7 bits, which makes 128 buckets per table with about 8
// entries each.
DescriptorIndex::DescriptorIndex(std::vector<Descriptor> all)
    : descriptors(std::move(all)),
      // Longer keys for longer lists keep the buckets small, and so the time of a query nearly constant.
      keyBits(std::clamp(static_cast<int>(std::bit_width(descriptors.size())) - 3, 4, 14)),
      bucketStarts((kTables << keyBits) + 1),
      entries(kTables * descriptors.size()) {
    for (const Descriptor& descriptor : descriptors) {
        for (int table = 0; table < kTables; ++table) ++bucketStarts[Bucket(descriptor, table)];
    }
    // Each bucket is filled from its end, which leaves its mark at its start.
    std::partial_sum(bucketStarts.begin(), bucketStarts.end(), bucketStarts.begin());
    for (int index = 0; const Descriptor& descriptor : descriptors) {
        for (int table = 0; table < kTables; ++table)
            entries[--bucketStarts[Bucket(descriptor, table)]] = index;
        ++index;
    }
}

std::vector<DescriptorIndex::Neighbour> DescriptorIndex::Nearest(const Descriptor& query, int count,
                                                                 int maxDistance) const {
    std::vector<Neighbour> nearest;
    for (int table = 0; table < kTables; ++table) {
        const std::size_t bucket = Bucket(query, table);
        // The extra mark at the end holds the total, and so closes the last bucket too.
        for (int entry = bucketStarts[bucket]; entry < bucketStarts[bucket + 1]; ++entry) {
            const int index = entries[entry];
            const int distance = Distance(query, descriptors[index]);
            if (distance > maxDistance || std::ranges::count(nearest, index, &Neighbour::index)) continue;
            nearest.insert(std::ranges::upper_bound(nearest, distance, {}, &Neighbour::distance),
                           {index, distance});
            if (std::ssize(nearest) > count) nearest.pop_back();
            // Once full, only a strictly nearer one gets in: with 30 and 41 kept, the limit
            // becomes 40. One that was dropped cannot return through a later table.
            if (std::ssize(nearest) == count) maxDistance = nearest.back().distance - 1;
        }
    }
    return nearest;
}

std::size_t DescriptorIndex::Bucket(const Descriptor& descriptor, int table) const {
    // Table 5 reads word 1 from bit 16. Keys of at most 14 bits stay within their run of 16.
    const std::uint64_t run = descriptor[table / 4] >> (table % 4 * 16);
    return (std::size_t(table) << keyBits) + (run & ((1u << keyBits) - 1));
}

}  // namespace arshow
