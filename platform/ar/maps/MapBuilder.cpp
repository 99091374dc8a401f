/*
 * Feeds pictures whose motion is known to the mapper, and stores the finished map in stages: a
 * background job encodes it, the store starts the upload, and a routine waits for that and raises
 * `hosted`. An encoding or an upload that fails ends in Fail(), which raises `hosted` with
 * nothing.
 */
#include "ar/maps/MapBuilder.h"

#include "ar/maps/PointCloud.h"
#include "core/Error.h"
#include "media/Pictures.h"
#include "scene/Background.h"

namespace arshow {
namespace {

constexpr int kPreviewQuality = 60;

struct MapFile {
    std::string id;
    Bytes bytes;
};

}  // namespace

int MapBuilder::PointCount() const { return mapper.Points() ? int(mapper.Points()->size()) : 0; }

std::optional<Pose> MapBuilder::Track(const CameraPicture& picture, const std::optional<Pose>& motion) {
    if (!motion) return {};
    // After Stop() the cloud and the pose are still served, from the points gathered so far.
    if (!stopped) mapper.Add(picture, *motion);
    if (const auto cloud = Find<PointCloud>()) cloud->points = mapper.Points();
    return mapper.PoseAt(*motion);
}

void MapBuilder::Host(std::string name, Picture preview) {
    // Comes first, so that a bad app id throws to the caller before any work is done.
    store.Check();
    auto encode = [name, preview = std::move(preview), finish = mapper.FinishingJob()] {
        const SpatialMap map{name, EncodeJpeg(preview, kPreviewQuality), finish()};
        if (map.points.empty()) throw Error("It has no points");
        // The braces below are evaluated left to right, so the checksum is taken before the bytes
        // are moved away. A checksum of 255 gives the id 00000000000000ff.
        Bytes file = EncodeMap(map);
        // An id made of the contents cannot replace another map, whichever devices share the store.
        return MapFile{fmt::format("{:016x}", MapChecksum(file)), std::move(file)};
    };
    InBackground(this, std::move(encode), [this, name = std::move(name)](Outcome<MapFile> file) {
        if (!file.value) return Fail(file.failure);
        auto& [id, bytes] = *file.value;
        Run(AwaitUpload(store.Put(id, std::move(bytes)), {id, name}));
    });
}

// Takes its parameters by value, because the routine outlives the call that starts it.
Routine MapBuilder::AwaitUpload(std::shared_ptr<Request> upload, MapInfo info) {
    co_await Until([&] { return upload->Done(); });
    if (upload->Result() == RequestResult::Success) {
        hosted.Raise(info);
    } else {
        Fail(upload->Failure());
    }
}

void MapBuilder::Fail(std::string_view reason) {
    LogWarning("Cannot store the map: {}", reason);
    hosted.Raise(std::nullopt);
}

}  // namespace arshow
