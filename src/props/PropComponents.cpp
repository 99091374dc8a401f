/*
 * Fills the catalogue it is given with the component types of the props, then adds the asset kind
 * and the script class that belong to the portal door. The types go to that one catalogue, while
 * the kind is added through a static call on ShowManager and the script class is set up apart from
 * both. A new component has to join one of these lists before this catalogue can know it.
 */
#include "props/PropComponents.h"

#include "props/AttackMonster/ArrowStuck.h"
#include "props/AttackMonster/Arrows.h"
#include "props/AttackMonster/AttackMonster.h"
#include "props/AttackMonster/Bow.h"
#include "props/AttackMonster/BowController.h"
#include "props/AttackMonster/GlobleManager.h"
#include "props/AttackMonster/Helpers.h"
#include "props/AttackMonster/LongbowShoot.h"
#include "props/AudioReplay.h"
#include "props/Circuit/Battery.h"
#include "props/Circuit/Circuit.h"
#include "props/Hammer/FireTower.h"
#include "props/Hammer/Geyser.h"
#include "props/Hammer/Hammer.h"
#include "props/Locks/BoPan.h"
#include "props/Locks/Chest.h"
#include "props/Locks/CodeCase.h"
#include "props/Locks/EBomb.h"
#include "props/Locks/TresureBox.h"
#include "props/Portal/AnyWhereDoorChest.h"
#include "props/Portal/AnyWhereDoorConfig.h"
#include "props/Portal/AnyWhereDoorVideo.h"
#include "props/Portal/PortalCamera.h"
#include "props/Portal/PortalKind.h"
#include "props/Portal/SetSprite.h"
#include "props/Scratch/ScratchController.h"
#include "props/Scratch/UIEraserTexture.h"
#include "props/Tower/CricleGrid.h"
#include "props/Tower/TowerNum.h"
#include "props/Tower/TowerNumGroup.h"
#include "props/Turning/DialTelephone.h"
#include "props/Turning/GramophoneHandle.h"
#include "props/Wind/Leaf.h"
#include "props/Wind/Wind.h"
#include "props/Wind/Windmill.h"
#include "scene/Catalog.h"
#include "script/ScriptClass.h"

namespace arshow {

void RegisterProps(Catalog& catalog) {
    catalog.AddComponents<TresureBox, BoPan, Chest, CodeCase, EBomb, Explosion>();
    catalog.AddComponents<DialTelephone, Gramophone, GramophoneHandle, AudioReplay>();
    // These lean on one another: TowerNum looks on its parent for a CricleGrid or a TowerNumGroup,
    // and the group refers to the Tower.
    catalog.AddComponents<Tower, TowerNum, TowerNumGroup, CricleGrid>();
    catalog.AddComponents<Circuit, Battery>();
    catalog.AddComponents<Hammer, Geyser, FireTower>();
    catalog.AddComponents<Leaf, Windmill, Wind, WindEffect>();
    catalog.AddComponents<Bow, AttackMonster, BowArrow, Test, MoveForward>();
    catalog.AddComponents<LongbowShoot, ArrowStuck, BowController, GlobleManager, AnimManiager>();
    catalog.AddComponents<ScratchController, UIEraserTexture>();
    // AnyWhereDoorConfig is the component that CreateRenYiMen fills in.
    catalog.AddComponents<AnyWhereDoor, AnyWhereDoorConfig, DoorCollider, PortalCamera, SetSprite>();
    catalog.AddComponents<AnyWhereDoorVideo, AnyWhereDoorChest, AnyWhereDoorBoPan>();

    // The kind is found by this string, so it has to match what the assets say.
    ShowManager::AddKind("renyimen", CreateRenYiMen);
    // The class and event names are strings of their own, and renaming the C++ type or its methods
    // leaves them as they are.
    ScriptClass<DoorCollider>("DoorCollider")
        .Event("TriggerEnter", &DoorCollider::TriggerEnter)
        .Event("TriggerExit", &DoorCollider::TriggerExit);
}

}  // namespace arshow
