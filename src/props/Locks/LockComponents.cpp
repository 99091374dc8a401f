/*
 * Adds the lock components to the catalog; `DialLock` and `KeypadLock` are not listed, being only
 * bases of listed types.
 */
#include "props/Locks/LockComponents.h"

#include "props/Locks/BoPan.h"
#include "props/Locks/Chest.h"
#include "props/Locks/CodeCase.h"
#include "props/Locks/EBomb.h"
#include "props/Locks/TresureBox.h"
#include "scene/Catalog.h"

namespace arshow {

void RegisterLocks(Catalog& catalog) {
    catalog.AddComponents<TresureBox, BoPan, Chest, CodeCase, EBomb, Explosion>();
}

}  // namespace arshow
