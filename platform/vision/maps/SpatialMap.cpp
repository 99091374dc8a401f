/*
 * Turns a map into bytes and back. The file holds a signature, a version, the name and preview
 * with their lengths, the points, and last a checksum of all that precedes it. DecodeMap takes the
 * parts in the order in which EncodeMap appends them, so the two must change together, and it
 * throws when a part is short or does not fit.
 */
#include "vision/maps/SpatialMap.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/Error.h"

namespace arshow {
namespace {

constexpr std::string_view kSignature = "ARSHOWMP";
constexpr std::uint32_t kVersion = 1;
constexpr float kFarthest = 1e5f;  // Metres from the origin.

// Numbers are stored as they lie in memory.
static_assert(std::endian::native == std::endian::little && sizeof(Vector3) == 12);
constexpr std::size_t kPointBytes = sizeof(Vector3) + sizeof(Descriptor);

void Append(Bytes& file, ByteView bytes) { std::ranges::copy(bytes, std::back_inserter(file)); }

// Copies the value's memory as it is, so it suits only plain types without pointers or padding.
template <class T>
void AppendValue(Bytes& file, const T& value) {
    Append(file, {reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

void AppendCounted(Bytes& file, ByteView bytes) {
    AppendValue(file, std::uint32_t(bytes.size()));
    Append(file, bytes);
}

struct Reader {
    ByteView Take(std::size_t count) {
        // Checked before anything is taken, so a false length in the file cannot lead past its
        // end.
        if (count > rest.size()) throw Error("The map file ends early");
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    template <class T>
    T TakeValue() {
        T value{};
        // A value may start at any byte of the file, so it is copied out rather than read in
        // place.
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }

    ByteView TakeCounted() { return Take(TakeValue<std::uint32_t>()); }

    ByteView rest;
};

std::vector<MapPoint> DecodePoints(ByteView bytes) {
    std::vector<MapPoint> points;
    for (Reader reader{bytes}; !reader.rest.empty();) {
        // Braces evaluate from left to right, which reads the position before the descriptor, as
        // they were written.
        const MapPoint point{reader.TakeValue<Vector3>(), reader.TakeValue<Descriptor>()};
        // Put as a negation so that a position that is not a number fails too.
        if (!(glm::length(point.position) <= kFarthest)) throw Error("The map has a point that lies nowhere");
        points.push_back(point);
    }
    return points;
}

}  // namespace

Bytes EncodeMap(const SpatialMap& map) {
    Bytes file;
    Append(file, AsBytes(kSignature));
    AppendValue(file, kVersion);
    AppendCounted(file, AsBytes(map.name));
    AppendCounted(file, map.preview);
    AppendValue(file, std::uint32_t(map.points.size()));
    for (const MapPoint& point : map.points) {
        AppendValue(file, point.position);
        AppendValue(file, point.descriptor);
    }
    // The sum is worked out before the call appends it, so it does not cover itself.
    AppendValue(file, MapChecksum(file));
    return file;
}

SpatialMap DecodeMap(ByteView file) {
    Reader reader{file};
    if (AsText(reader.Take(kSignature.size())) != kSignature) throw Error("The file is not a map");
    if (const auto version = reader.TakeValue<std::uint32_t>(); version != kVersion) {
        throw Error("The map file is of the unknown version {}", version);
    }
    const ByteView name = reader.TakeCounted();
    const ByteView preview = reader.TakeCounted();
    const ByteView points = reader.Take(reader.TakeValue<std::uint32_t>() * kPointBytes);
    // What has been taken so far, which is everything before the checksum.
    const ByteView summed = file.first(file.size() - reader.rest.size());
    // The left side must come first: it takes the checksum's eight bytes, after which nothing may
    // remain.
    if (reader.TakeValue<std::uint64_t>() != MapChecksum(summed) || !reader.rest.empty()) {
        throw Error("The map file is damaged");
    }
    return {std::string(AsText(name)), Bytes(preview.begin(), preview.end()), DecodePoints(points)};
}

std::uint64_t MapChecksum(ByteView bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;  // FNV-1a
    // The product wraps at 64 bits by design, and the order of the bytes matters to the result.
    for (const std::uint8_t byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    return sum;
}

}  // namespace arshow
