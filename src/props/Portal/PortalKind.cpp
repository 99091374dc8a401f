/*
 * Builds the portal door from its asset's record through CreateBundledModel, whose callback
 * carries the record's code, video address and picture name over to the door.
 */
#include "props/Portal/PortalKind.h"

#include "props/Portal/AnyWhereDoorConfig.h"

namespace arshow {

void CreateRenYiMen(ShowManager& show, const Asset& asset) {
    CreateBundledModel<AnyWhereDoorConfig, AnyWhereDoorData>(
        show, asset, [](AnyWhereDoorConfig& door, const AnyWhereDoorData& info) {
            door.password = info.password;
            // A video name without an address leaves the path empty.
            door.videoPath = ResourcesManager::Instance()->AddressOf(info.videoName).value_or("");
            door.texturePath = info.textureName;
        });
}

}  // namespace arshow
