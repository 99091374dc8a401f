#include "ar/maps/MapTracker.h"

#include <utility>

#include "core/Error.h"
#include "scene/Background.h"

namespace arshow {
namespace {

void WarnOfFailure(std::string_view reason) { LogWarning("Cannot load the map: {}", reason); }

}  // namespace

void MapTracker::Seek(std::string_view id) {
    try {
        Run(AwaitDownload(store.Get(id)));
    } catch (const Error& error) {
        WarnOfFailure(error.what());
    }
}

Routine MapTracker::AwaitDownload(std::shared_ptr<Request> download) {
    co_await Until([&] { return download->Done(); });
    if (download->Result() != RequestResult::Success) co_return WarnOfFailure(download->Failure());

    const auto read = [download] { return std::make_shared<KnownPlace>(DecodeMap(download->Body()).points); };
    InBackground(this, read, [this](Outcome<std::shared_ptr<KnownPlace>> outcome) {
        if (!outcome.value) return WarnOfFailure(outcome.failure);
        const std::shared_ptr<KnownPlace>& place = *outcome.value;
        localizer.emplace(place);
        loaded.Raise({place, &place->points});
    });
}

std::optional<Pose> MapTracker::Track(const CameraPicture& picture, const std::optional<Pose>& motion) {
    latest = localizer && motion ? localizer->Track(picture, *motion) : Localizer::Result();
    return latest.pose;
}

void MapTracker::Announce() {
    if (latest.recognised) compared.Raise(*latest.recognised);
    if (std::exchange(wasFound, latest.found) != latest.found) (latest.found ? found : lost).Raise();
}

}  // namespace arshow
