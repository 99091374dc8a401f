#include "ar/maps/MapTarget.h"

namespace arshow {

void MapTarget::Load(Ref<MapTracker> tracker, std::string_view id) {
    tracker->loaded.Listen(this, [this](const auto& loaded) { points = loaded; });
    tracker->found.Listen(this, [this] {
        Cloud()->points = points;
        found.Raise();
    });
    tracker->lost.Listen(this, [this] { lost.Raise(); });
    tracker->Seek(id);
}

}  // namespace arshow
