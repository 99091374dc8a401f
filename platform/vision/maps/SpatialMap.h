#pragma once

#include <string>
#include <vector>

#include "core/Files.h"
#include "vision/features/Feature.h"

namespace arshow {

/// A place in the world that can be told again in a picture.
struct MapPoint {
    Vector3 position;
    Descriptor descriptor{};

    bool operator==(const MapPoint&) const = default;
};

/// A cloud of described points, in the world in which it was built.
struct SpatialMap {
    std::string name;
    Bytes preview;  ///< A JPEG file, or nothing.
    std::vector<MapPoint> points;

    bool operator==(const SpatialMap&) const = default;
};

/// The map as a file; docs/maps.md has the layout.
Bytes EncodeMap(const SpatialMap& map);
/// Throws on anything but a whole, undamaged file of a known version.
SpatialMap DecodeMap(ByteView file);

/// The sum that a map file ends in, of all the bytes before it.
std::uint64_t MapChecksum(ByteView bytes);

}  // namespace arshow
