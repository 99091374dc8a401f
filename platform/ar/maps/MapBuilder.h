#pragma once

#include "ar/ArSession.h"
#include "ar/maps/MapStore.h"
#include "vision/maps/Mapper.h"

namespace arshow {

/// Builds a map of what the camera is carried past, which needs the device's motion. A point cloud on its
/// object shows the points as they come.
class MapBuilder final : public FrameTracker {
public:
    int PointCount() const;
    /// Adds no more pictures; the map stays as it is.
    void Stop() { stopped = true; }

    /// Finishes the map and puts it into the store under a new id, in the background, and then raises
    /// `hosted`. Throws at once when the store cannot take maps. The map stays intact, whatever the outcome.
    void Host(std::string name, Picture preview);

    std::optional<Pose> Track(const CameraPicture& picture, const std::optional<Pose>& motion) override;

    MapStore store;
    /// With nothing when the map could not be stored; the reason is logged as a warning.
    Event<std::optional<MapInfo>> hosted;

private:
    Routine AwaitUpload(std::shared_ptr<Request> upload, MapInfo info);
    void Fail(std::string_view reason);

    Mapper mapper;
    bool stopped = false;
};

}  // namespace arshow
