/*
 * Advances the scene's live camera sessions at each step, answers which picture is on screen, and
 * makes the AR components known to the catalog.
 */
#include "ar/Tracking.h"

#include "ar/Anchor.h"
#include "ar/ImageTarget.h"
#include "ar/PlaneSession.h"
#include "ar/PlaneVisual.h"
#include "ar/VendorEngine.h"
#include "ar/maps/BlockLocalizer.h"
#include "ar/maps/MapBuilder.h"
#include "ar/maps/MapTarget.h"
#include "scene/Catalog.h"
#include "scene/World.h"

namespace arshow {

void Tracking::Step() {
    for (const Ref<CameraSession>& session : World::Get().Live<CameraSession>()) {
        // Advancing one session raises events whose listeners may destroy another in the list,
        // hence the check just before each.
        if (session.Lives()) Guarded([&] { session->Advance(); });
    }
}

int Tracking::PictureIndex() const {
    for (const Ref<CameraSession>& session : World::Get().Live<CameraSession>()) {
        // Index 0 is a real picture. The first session that shows one answers for the scene.
        if (session->PictureIndex() >= 0) return session->PictureIndex();
    }
    return -1;
}

void RegisterAr(Catalog& catalog) {
    catalog.AddComponents<MapBuilder, MapTracker, MapTarget, PointCloud, BlockLocalizer, BlockHolder>();
    catalog.AddComponents<ArSession, CameraFrameSource, MotionFrameSource, ImageTargetTracker, ImageTarget>();
    catalog.AddComponents<PlaneSession, PlaneFinder, PlaneRaycaster, PlaneVisual, VendorEngine,
                          AnchorFollower>();
}

}  // namespace arshow
