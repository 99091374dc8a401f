/*
 * Registers the component types of these props with the catalog, one group of related types to a
 * call. The types are passed as template arguments, so the headers that define them are included
 * here.
 */
#include "props/ActionComponents.h"

#include "props/AttackMonster/ArrowStuck.h"
#include "props/AttackMonster/Arrows.h"
#include "props/AttackMonster/AttackMonster.h"
#include "props/AttackMonster/Bow.h"
#include "props/AttackMonster/BowController.h"
#include "props/AttackMonster/GlobleManager.h"
#include "props/AttackMonster/Helpers.h"
#include "props/AttackMonster/LongbowShoot.h"
#include "props/hammer/FireTower.h"
#include "props/hammer/Geyser.h"
#include "props/hammer/Hammer.h"
#include "props/scratch/ScratchController.h"
#include "props/scratch/UIEraserTexture.h"
#include "props/wind/Leaf.h"
#include "props/wind/Wind.h"
#include "props/wind/Windmill.h"
#include "scene/Catalog.h"

namespace arshow {

void RegisterActionProps(Catalog& catalog) {
    catalog.AddComponents<Hammer, Geyser, FireTower>();
    catalog.AddComponents<Leaf, Windmill, Wind, WindEffect>();
    // BowArrow is declared in Arrows.h, Test and MoveForward in Helpers.h. VanishingArrow, the
    // base of both arrow types, is not listed itself.
    catalog.AddComponents<Bow, AttackMonster, BowArrow, Test, MoveForward>();
    // AnimManiager is the arrow type that reports to GlobleManager.
    catalog.AddComponents<LongbowShoot, ArrowStuck, BowController, GlobleManager, AnimManiager>();
    catalog.AddComponents<ScratchController, UIEraserTexture>();
}

}  // namespace arshow
