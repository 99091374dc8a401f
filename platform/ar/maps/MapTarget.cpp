/*
 * Holds the loaded points back from the cloud until the map is found. The listeners are attached
 * before Seek() starts the work.
 */
#include "ar/maps/MapTarget.h"

namespace arshow {

void MapTarget::Load(const MapInfo& source) {
    tracker->loaded.Listen(this, [this](const auto& loaded) { points = loaded; });
    tracker->found.Listen(this, [this] {
        Cloud()->points = points;
        found.Raise();
    });
    tracker->lost.Listen(this, [this] { lost.Raise(); });
    tracker->Seek(source.id);
}

}  // namespace arshow
