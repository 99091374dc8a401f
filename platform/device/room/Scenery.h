#pragma once

#include <vector>

#include "device/room/RoomPlan.h"
#include "device/room/Surface.h"
#include "render/Drawable.h"

namespace arshow {

/// What the room looks like. A surface is painted when it first comes into view, as finely as the camera's
/// pictures then call for.
class Scenery {
public:
    explicit Scenery(const RoomPlan& plan);

    Picture Photograph(const Pose& eye, const Intrinsics& intrinsics);

private:
    struct Face {
        Surface surface;
        std::uint32_t seed = 0;
        /// Where posters hang on it.
        std::vector<Rect> taken;
        std::optional<DrawItem> look;
    };

    static DrawItem Paint(const Face& face, float texelsPerMetre);

    std::vector<Face> faces;
    std::vector<DrawItem> posters;
    Shared<RenderTexture> film;
};

}  // namespace arshow
