#pragma once

#include "ar/ArSession.h"
#include "ar/maps/MapStore.h"
#include "vision/maps/Localizer.h"

namespace arshow {

/// Finds the device in a stored map, which needs the device's motion. From then on the map's space is the
/// world, also while the map is lost.
class MapTracker : public FrameTracker {
public:
    /// Fetches a map in the background, and starts looking for it. One that cannot be fetched or read is
    /// never found; the reason is logged as an error that names the map.
    void Seek(std::string_view id);

    std::optional<Pose> Track(const CameraPicture& picture, const std::optional<Pose>& motion) override;
    void Announce() override;

    MapStore store;
    Event<std::shared_ptr<const std::vector<MapPoint>>> loaded;
    /// After each comparison of a picture with the map: whether it recognised the place.
    Event<bool> compared;
    Event<> found;
    Event<> lost;

private:
    Routine AwaitDownload(std::shared_ptr<Request> download, std::string id);

    std::optional<Localizer> localizer;
    Localizer::Result latest;
    bool wasFound = false;
};

}  // namespace arshow
