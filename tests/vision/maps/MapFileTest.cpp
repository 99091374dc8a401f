/*
 * Encodes maps and decodes them again, whole or damaged, to check that a map comes back equal and
 * that DecodeMap throws for anything else.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/Error.h"
#include "vision/maps/SpatialMap.h"

namespace arshow {
namespace {

const SpatialMap kMap{"大厅", {1, 2, 3}, {{{1, -2, 3.5f}, {1, 2, 3, ~0ull}}, {{0, 0, 0}, {}}}};

TEST(MapFile, KeepsEverything) {
    for (const SpatialMap& map : {kMap, SpatialMap()}) EXPECT_EQ(DecodeMap(EncodeMap(map)), map);
}

TEST(MapFile, RefusesEveryCutAndEveryChangedByte) {
    const Bytes file = EncodeMap(kMap);
    // Cuts to every length from nothing to one byte short, and flips the top bit of each byte in
    // turn.
    for (std::size_t at = 0; at < file.size(); ++at) {
        EXPECT_THROW(DecodeMap(ByteView(file).first(at)), Error) << at;
        Bytes changed = file;
        changed[at] ^= 0x80;
        EXPECT_THROW(DecodeMap(changed), Error) << at;
    }
    Bytes longer = file;
    longer.push_back(0);
    EXPECT_THROW(DecodeMap(longer), Error);
}

TEST(MapFile, RefusesALaterVersionAndPointsThatLieNowhereDespiteASoundChecksum) {
    Bytes later = EncodeMap(kMap);
    later[8] = 2;
    // The sum fills the last eight bytes and covers those before it. Without a new one the file
    // would be refused for its checksum, whatever its version.
    const std::uint64_t sum = MapChecksum(ByteView(later).first(later.size() - sizeof sum));
    std::memcpy(&later[later.size() - sizeof sum], &sum, sizeof sum);
    EXPECT_THROW(DecodeMap(later), Error);

    // 1e30 is finite, so a check for NaN and infinity alone would let it through.
    for (const float x : {std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        EXPECT_THROW(DecodeMap(EncodeMap({.points = {{{x, 0, 0}}}})), Error) << x;
    }
}

}  // namespace
}  // namespace arshow
