#pragma once

#include "TrackCollect/CollectUIControl.h"
#include "scanning/image/ImageMotionTrackerManager.h"
#include "scanning/image/ImageTrackerManager.h"
#include "scanning/image/ImageUIControl.h"
#include "show/ShowManager.h"

// Placing a show on pictures. The objects appear where the operator left them.
namespace arshow {

class ImageCollectShowManager final : public SingletonVariant<ImageCollectShowManager, CollectShowManager> {};
class ImageCollectUIControl final : public CollectUIControl<ImageCollectUIControl, ImageUIControl> {};

/// Keeps the panel open for as long as any picture is found. The shadow plane shows as it does in play, so
/// that the operator sees what is placed.
class ImageCollectTrackerTarget final : public ImageTrackerTarget {
protected:
    void TargetFound() override;
    void TargetLost() override;
};

class ImageCollectTrackerManager final
    : public SingletonVariant<ImageCollectTrackerManager, ImageTrackerManager> {
protected:
    void CreateImageTargetController() override {
        AddTargets<ImageCollectTrackerTarget>(Unnamed::FailsToLoad);
    }
};

/// Opens the panel for good.
class ImageMotionCollectTrackerTarget final : public ImageMotionTrackerTarget {
protected:
    void TargetFound() override;
};

class ImageMotionCollectManager final : public ImageMotionTrackerManager {
protected:
    void CreateImageTargetController() override {
        AddTargets<ImageMotionCollectTrackerTarget>(Unnamed::FailsToLoad);
    }
};

}  // namespace arshow
