#pragma once

#include "TrackCollect/CollectUIControl.h"
#include "scanning/plane/MotionTrackerManager.h"
#include "scanning/plane/PlaneAREngineManager.h"
#include "scanning/plane/PlaneTrackerManager.h"
#include "scanning/plane/PlaneUIControl.h"
#include "show/ShowManager.h"

// Placing a show on a surface. Tracking is the same as in play; the reticle opens the panel.
namespace arshow {

class PlaneCollectShowManager final : public SingletonVariant<PlaneCollectShowManager, CollectShowManager> {};
class PlaneCollectUIControl final : public CollectUIControl<PlaneCollectUIControl, PlaneUIControl> {};

class PlaneCollectTrackerManager final : public PlaneTrackerManager {};
class MotionCollectTrackerManager final : public MotionTrackerManager {};
class PlaneAREngineCollectManager final : public PlaneAREngineManager {};

}  // namespace arshow
