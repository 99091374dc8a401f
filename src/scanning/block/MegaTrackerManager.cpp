/*
 * Seeks one block and hangs the show on it when a response names it. Start() reads the record,
 * gives the tracker its map store and starts the search. The first match sets `founded`, which
 * shuts out later responses.
 */
#include "scanning/block/MegaTrackerManager.h"

#include <algorithm>

#include "show/ShowManager.h"

namespace arshow {

void MegaTrack::Fields(RecordFields& fields) {
    MapAccess::Fields(fields);
    PointList::Fields(fields);
    fields.Add("serverAddress", serverAddress).Add("blockID", blockID);
}

void MegaTrackerManager::Awake() {
    PointScanManager::Awake();
    tracker = Self()->GetBelow<BlockLocalizer>();
}

void MegaTrackerManager::Start() {
    PointScanManager::Start();
    SetValue(scanInfo);
    // Listening waits until the show has been created, because a match moves the show and begins
    // it at once.
    ShowManager::Instance()->CreateCompleted.Listen(this, [this] {
        tracker->responded.Listen(this, [this](const auto& response) { GetResponse(response); });
    });
}

void MegaTrackerManager::SetValue(const JsonObject& info) {
    if (!info) return;
    const auto track = info.As<MegaTrack>("scanInfo");
    tracker->store = track.Store(track.serverAddress);
    blockID = track.blockID;
    CreateMegaPoints(track);
    tracker->SeekBlock(blockID);
}

void MegaTrackerManager::GetResponse(const LocalizationResponse& response) {
    if (founded || response.status != LocalizationStatus::Found ||
        !std::ranges::count(response.blocks, blockID))
        return;
    SetShowParent();
    BeginShowing();
    founded = true;
}

void MegaTrackerManager::SetShowParent() {
    blockController = tracker->Holder()->Block(blockID);
    const auto show = ShowManager::Instance()->Self();
    show->SetParent(blockController);
    // Zeroed after the change of parent, so that the show sits at the block's origin.
    show->SetLocalPosition({});
    show->SetLocalRotation({});
}

}  // namespace arshow
