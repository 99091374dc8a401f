#include "scanning/sparse/SMapTrackCollectMapManager.h"

#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"
#include "media/Pictures.h"
#include "scanning/sparse/OneShot.h"
#include "scanning/sparse/SMapTrackCollectMapUIControl.h"
#include "scene/Background.h"

namespace arshow {
namespace {

using UI = SMapTrackCollectMapUIControl;

constexpr int kTooFewPoints = 20;
constexpr int kPreviewQuality = 75;
constexpr Color kFoundColor = Color::FromBytes(11, 205, 255);
constexpr Color kLostColor = Color::FromBytes(163, 236, 255);

}  // namespace

void SMapTrackCollectMapManager::Awake() {
    ScanManagerBasic::Awake();
    mapTracker = Self()->GetBelow<MapTracker>();
    mapBuilder = Self()->GetBelow<MapBuilder>();
    mapBuilder->hosted.Listen(this, [this](const auto& map) { OnHosted(map); });
}

void SMapTrackCollectMapManager::Start() {
    ScanManagerBasic::Start();
    const auto info = scanInfo.As<SMapTrackCollectMap>("scanInfo");
    isTracker = !info.mapId.empty();
    mapTracker->SetEnabled(isTracker);
    mapBuilder->SetEnabled(!isTracker);
    if (isTracker) {
        mapTracker->store = info.Store();
        ViewMap(mapTracker, {info.mapId, info.mapName});
    } else {
        mapName = info.mapName;
        mapBuilder->store = info.Store();
    }
}

void SMapTrackCollectMapManager::Update() {
    if (IsSaving || isTracker) return;
    const bool enough = mapBuilder->PointCount() > kTooFewPoints;
    UI::Instance()->SetSaveButtonInteractable(enough);
    enough ? UI::Instance()->HideScanTip() : UI::Instance()->ShowScanTip();
}

void SMapTrackCollectMapManager::Snapshot() {
    if (std::exchange(IsSaving, true)) return;
    mapBuilder->Stop();
    Session->SessionCamera()->Self()->Add<OneShot>()->Shot(true, [self = Ref(this)](const Picture& texture) {
        if (!self.Lives()) return;
        // Half a turn undoes the mirror that the frame was grabbed through: the store and the host both get
        // the picture as the operator saw it.
        self->capturedImage = VerticalFlipTexture(HorizontalFlipTexture(texture));
        self->Upload();
    });
}

void SMapTrackCollectMapManager::Upload() {
    try {
        mapBuilder->Host(mapName, capturedImage);
    } catch (const Error& error) {
        const std::string tip = fmt::format("Fail to host map: {}", error.what());
        LogWarning("{}", tip);
        UI::Instance()->ShowTips(tip);
        EndSaving();
    }
}

void SMapTrackCollectMapManager::OnHosted(const std::optional<MapInfo>& map) {
    if (!map) return FailSaving();
    auto describe = [info = *map, texture = std::move(capturedImage)] {
        return ToJson(MapData{info.name, info.id, Texture2DToBase64(texture)});
    };
    InBackground(this, std::move(describe), [this](Outcome<std::string> mapData) {
        if (!mapData.value) return FailSaving();
        if (++uploadCount == 1) LibraryBridge::MapData(*mapData.value);
        Commander::Instance()->SMapCollectMapRelease();
    });
}

void SMapTrackCollectMapManager::FailSaving() {
    UI::Instance()->ShowTips(UI::kSaveFailed);
    EndSaving();
}

void SMapTrackCollectMapManager::EndSaving() {
    UI::Instance()->SetAllButtonInteractable(true);
    UI::Instance()->HideLoading();
    IsSaving = false;
}

std::string SMapTrackCollectMapManager::Texture2DToBase64(const Picture& texture) {
    return Base64(EncodeJpeg(texture, kPreviewQuality));
}

void SMapCollectMapController::View(const MapInfo& source) {
    UI::Instance()->HideSaveButton();
    MapViewer::View(source);
}

void SMapCollectMapController::TargetFound() {
    UI::Instance()->HideScanTip();
    UI::Instance()->ShowTips(UI::kRecognised);
    mapController->Cloud()->color = kFoundColor;
}

void SMapCollectMapController::TargetLost() {
    UI::Instance()->ShowScanTip();
    UI::Instance()->ShowTips(UI::kMapLost);
    mapController->Cloud()->color = kLostColor;
}

}  // namespace arshow
