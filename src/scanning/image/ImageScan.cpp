#include "scanning/image/ImageScan.h"

#include "AssetLoader/ResourcesManager.h"
#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"
#include "show/ShowManager.h"

namespace arshow {

ImageScanTarget& ImageScanTarget::AddEvent() {
    controller = Get<ImageTarget>();
    controller->loaded.Listen(this, [this](bool success) { TargetDataLoad(success); });
    return *this;
}

void ImageScanTarget::TargetDataLoad(bool success) {
    if (success) {
        controller->found.Listen(this, [this] { TargetFound(); });
        controller->lost.Listen(this, [this] { TargetLost(); });
    } else {
        LogError(R"(The recognition picture "{}" cannot be loaded: {})", Excerpt(Name()),
                 controller->Failure());
        LibraryBridge::DebugLog(LanguageManager::Instance()->ScanImageNullTip());
        Commander::Instance()->Back("");
    }
}

void ImageScanTarget::ShowAssets(bool setInitValue) const {
    // A flat medium's size rule reads the target's name, so that is set before the object is shown.
    for (const auto& object : ShowObjects()) object->SetTargetName(Name()).Show({}, setInitValue);
}

void ImageScanManager::Awake() {
    ScanManagerBasic::Awake();
    Init(scanInfo);
}

void ImageScanManager::Init(const JsonObject& j) {
    InitComponent();
    if (j) SetValue(j);
}

void ImageScanManager::SetValue(const JsonObject& j) {
    ShowManager::Instance()->CreateCompleted.Listen(this, [this, j] {
        const std::size_t count = ReadImages(j);
        CreateImageTargetController();
        tracker->SetSimultaneous(static_cast<int>(count));
    });
}

Ref<ImageTarget> ImageScanManager::AddPicture(const std::string& imageName, ActiveWhen activeWhen) {
    if (!imageName.empty() && GetScanTarget(imageName)) {
        LogError("scanInfo.images names \"{}\" twice", Excerpt(imageName));
        return nullptr;
    }
    const auto picture = targetList.emplace_back(SceneObject::Create(imageName))->Add<ImageTarget>();
    picture->activeWhen = activeWhen;
    return picture;
}

void ImageScanManager::Load(ImageTarget& picture, float scale) const {
    if (const auto address = ResourcesManager::Instance()->AddressOf(picture.Name())) {
        picture.Load(tracker, *address, scale);
    } else {
        picture.Refuse();
    }
}

}  // namespace arshow
