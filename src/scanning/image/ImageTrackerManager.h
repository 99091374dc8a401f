#pragma once

#include "scanning/image/ImageScan.h"

namespace arshow {

/// The `scanInfo` of the image modes.
struct ImageTrack {
    std::vector<JsonObject> images;

    void Fields(RecordFields& fields) { fields.Add("images", images); }
};

/// Shows its objects for as long as its picture is seen.
class ImageTrackerTarget : public ImageScanTarget {
public:
    /// How many of the scene's pictures are found.
    static inline int showCount = 0;

protected:
    void TargetFound() override;
    void TargetLost() override;

    /// Hides the objects. Returns whether the view is now empty: no picture is found and none of them follows
    /// the device.
    bool HideAssets(const Action& action = {}) const;
};

class ImageTrackerManager : public SingletonVariant<ImageTrackerManager, ImageScanManager> {
public:
    Ref<ImageTrackerTarget> GetImageTarget(const std::string& targetname) const {
        return FindTarget<ImageTrackerTarget>(targetname);
    }

protected:
    void Awake() override;
    std::size_t ReadImages(const JsonObject& j) override;
    void CreateImageTargetController() override { AddTargets<ImageTrackerTarget>(Unnamed::Skipped); }

    template <class Target>
    void AddTargets(Unnamed unnamed) {
        for (const ImagesInfo& info : images) AddTarget<Target>(info, 1, ActiveWhen::Tracked, unnamed);
    }

private:
    std::vector<ImagesInfo> images;
};

}  // namespace arshow
