/*
 * Registers the portal components, the show kind "renyimen" with its creator, and a script class
 * that offers the two events of `DoorCollider`.
 */
#include "props/Portal/PortalComponents.h"

#include "props/Portal/AnyWhereDoorChest.h"
#include "props/Portal/AnyWhereDoorConfig.h"
#include "props/Portal/AnyWhereDoorVideo.h"
#include "props/Portal/PortalCamera.h"
#include "props/Portal/PortalKind.h"
#include "props/Portal/SetSprite.h"
#include "scene/Catalog.h"
#include "script/ScriptClass.h"

namespace arshow {

void RegisterPortal(Catalog& catalog) {
    catalog.AddComponents<AnyWhereDoor, AnyWhereDoorConfig, DoorCollider, PortalCamera, SetSprite>();
    // `AnyWhereDoorBoPan` adds no code to `BoPan` but is listed as a type of its own.
    catalog.AddComponents<AnyWhereDoorVideo, AnyWhereDoorChest, AnyWhereDoorBoPan>();
    ShowManager::AddKind("renyimen", CreateRenYiMen);
    ScriptClass<DoorCollider>("DoorCollider")
        .Event("TriggerEnter", &DoorCollider::TriggerEnter)
        .Event("TriggerExit", &DoorCollider::TriggerExit);
}

}  // namespace arshow
