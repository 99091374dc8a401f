/*
 * Fetches a map, decodes it in the background and builds a localizer from it. Track() then keeps
 * the latest result, and Announce() turns that into events. Without a localizer or motion the
 * result is a default one.
 */
#include "ar/maps/MapTracker.h"

#include <utility>

#include "core/Error.h"
#include "core/Text.h"
#include "scene/Background.h"

namespace arshow {
namespace {

void ReportFailure(std::string_view id, std::string_view reason) {
    LogError("The map \"{}\" cannot be loaded: {}", Excerpt(id), reason);
}

}  // namespace

void MapTracker::Seek(std::string_view id) {
    // The store throws at once for a bad app or map id; this is reported like a failed download.
    try {
        Run(AwaitDownload(store.Get(id), std::string(id)));
    } catch (const Error& error) {
        ReportFailure(id, error.what());
    }
}

Routine MapTracker::AwaitDownload(std::shared_ptr<Request> download, std::string id) {
    co_await Until([&] { return download->Done(); });
    if (download->Result() != RequestResult::Success) co_return ReportFailure(id, download->Failure());

    const auto read = [download] { return std::make_shared<KnownPlace>(DecodeMap(download->Body()).points); };
    InBackground(this, read, [this, id](Outcome<std::shared_ptr<KnownPlace>> outcome) {
        if (!outcome.value) return ReportFailure(id, outcome.failure);
        const std::shared_ptr<KnownPlace>& place = *outcome.value;
        localizer.emplace(place);
        // This pointer shares ownership of the whole place but points at its points, so listeners
        // keep them alive without a copy.
        loaded.Raise({place, &place->points});
    });
}

std::optional<Pose> MapTracker::Track(const CameraPicture& picture, const std::optional<Pose>& motion) {
    latest = localizer && motion ? localizer->Track(picture, *motion) : Localizer::Result();
    return latest.pose;
}

void MapTracker::Announce() {
    if (latest.recognised) compared.Raise(*latest.recognised);
    // The exchange stores the new state and yields the old one, so an event is raised only on a
    // change.
    if (std::exchange(wasFound, latest.found) != latest.found) (latest.found ? found : lost).Raise();
}

}  // namespace arshow
