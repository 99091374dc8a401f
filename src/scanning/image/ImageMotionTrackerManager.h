#pragma once

#include "scanning/image/ImageScan.h"

namespace arshow {

/// The `scanInfo` of the image modes with motion fusion.
struct ImageMotionTrack {
    std::vector<JsonObject> images;

    void Fields(RecordFields& fields) { fields.Add("images", images); }
};

struct ImageMotionInfo : ImagesInfo {
    /// The picture's real width, in metres.
    float scale = 0;

    void Fields(RecordFields& fields) {
        fields.Add("scale", scale);
        ImagesInfo::Fields(fields);
    }
};

/// Shows its objects when its picture is found, and leaves them there.
class ImageMotionTrackerTarget : public ImageScanTarget {
protected:
    void TargetFound() override { Reveal(true); }

    void Reveal(bool setInitValue) const;
};

class ImageMotionTrackerManager : public SingletonVariant<ImageMotionTrackerManager, ImageScanManager> {
public:
    Ref<ImageMotionTrackerTarget> GetImageTarget(const std::string& targetname) const {
        return FindTarget<ImageMotionTrackerTarget>(targetname);
    }

protected:
    std::size_t ReadImages(const JsonObject& j) override;
    void CreateImageTargetController() override { AddTargets<ImageMotionTrackerTarget>(Unnamed::Skipped); }

    template <class Target>
    void AddTargets(Unnamed unnamed) {
        for (const ImageMotionInfo& info : images)
            AddTarget<Target>(info, info.scale, ActiveWhen::OnceTracked, unnamed);
    }

private:
    std::vector<ImageMotionInfo> images;
};

}  // namespace arshow
