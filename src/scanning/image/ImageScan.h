#pragma once

#include "ar/ImageTarget.h"
#include "scanning/ScanManagerBasic.h"
#include "show/IShowControlTarget.h"

// What image tracking shares with and without the device's motion.
namespace arshow {

struct ImagesInfo {
    /// A file of the route, and the target's name.
    std::string imageName;
    std::vector<std::string> assetName;

    void Fields(RecordFields& fields) { fields.Add("imageName", imageName).Add("assetName", assetName); }
};

/// Shows objects when its picture is found.
class ImageScanTarget : public IShowControlTarget {
public:
    /// Starts to listen to the picture on its object.
    ImageScanTarget& AddEvent();
    Ref<ImageTarget> Target() const { return controller; }

protected:
    virtual void TargetFound() = 0;
    virtual void TargetLost() {}

    /// With `setInitValue`, each object goes back to the command's placement.
    void ShowAssets(bool setInitValue) const;

private:
    void TargetDataLoad(bool success);

    Ref<ImageTarget> controller;
};

/// Makes a target for each picture of the command, once the show is complete.
class ImageScanManager : public ScanManagerBasic {
protected:
    /// What becomes of an entry that names no picture.
    enum class Unnamed { Skipped, FailsToLoad };

    void Awake() override;

    /// Reads the pictures from a `scanInfo`, and returns how many entries there are.
    virtual std::size_t ReadImages(const JsonObject& j) = 0;
    virtual void CreateImageTargetController() = 0;

    template <std::derived_from<ImageScanTarget> Target>
    void AddTarget(const ImagesInfo& info, float scale, ActiveWhen activeWhen, Unnamed unnamed) {
        if (info.imageName.empty() && unnamed == Unnamed::Skipped) return;
        const auto picture = AddPicture(info.imageName, activeWhen);
        if (!picture) return;
        picture->Self()->Add<Target>()->AddEvent().SetAssetNameArray(info.assetName);
        Load(*picture, scale);
    }

private:
    void Init(const JsonObject& j);
    void InitComponent() { tracker = Self()->GetBelow<ImageTargetTracker>(); }
    /// Has the targets made once the show is complete.
    void SetValue(const JsonObject& j);
    Ref<ImageTarget> AddPicture(const std::string& imageName, ActiveWhen activeWhen);
    void Load(ImageTarget& picture, float scale) const;

    Ref<ImageTargetTracker> tracker;
};

/// Names to the host an entry of `scanInfo.images` without a picture, and the objects it names that the show
/// does not have.
void ReportDeadNames(const ImagesInfo& image, const std::string& field);

/// Reads each element of `scanInfo.images` as its own record, once the show is complete.
template <Record Info>
std::vector<Info> ReadImageList(const std::vector<JsonObject>& images) {
    std::vector<Info> list;
    list.reserve(images.size());
    for (const JsonObject& image : images) {
        const std::string field = fmt::format("scanInfo.images[{}]", list.size());
        ReportDeadNames(list.emplace_back(image.As<Info>(field)), field);
    }
    return list;
}

}  // namespace arshow
