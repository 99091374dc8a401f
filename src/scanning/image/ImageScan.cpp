#include "scanning/image/ImageScan.h"

#include "AssetLoader/ResourcesManager.h"
#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"
#include "show/ShowManager.h"

namespace arshow {
namespace {

/// Without a picture to find, the show cannot be had, as without a template. The fault has been logged.
void EndForWantOfAPicture() {
    LibraryBridge::DebugLog(LanguageManager::Instance()->ScanImageNullTip());
    Commander::Instance()->Back("");
}

}  // namespace

void ReportDeadNames(const ImagesInfo& image, const std::string& field) {
    if (image.imageName.empty()) LogError("{}.imageName is missing: there is no picture to find", field);
    const auto show = ShowManager::Instance();
    for (const std::string& name : image.assetName) {
        if (!show->GetObject(name))
            LogError(R"({}.assetName names "{}", which is no object of the show)", field, Excerpt(name));
    }
}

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
        // A picture without a name has been named to the host as such.
        if (!Name().empty()) {
            LogError(R"(The recognition picture "{}" cannot be loaded: {})", Excerpt(Name()),
                     controller->Failure());
        }
        EndForWantOfAPicture();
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
    SetValue(j);
}

void ImageScanManager::SetValue(const JsonObject& j) {
    ShowManager::Instance()->CreateCompleted.Listen(this, [this, j] {
        const std::size_t count = j ? ReadImages(j) : 0;
        CreateImageTargetController();
        tracker->SetSimultaneous(static_cast<int>(count));
        if (!targetList.empty()) return;
        // Entries without a picture have been named already.
        if (count == 0) {
            LogError("{}", j ? "scanInfo.images names no picture to find"
                             : "The command has no scanInfo: there is no picture to find");
        }
        EndForWantOfAPicture();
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
