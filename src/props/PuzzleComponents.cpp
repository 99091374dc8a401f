/*
 * Hands the catalogue the component types of the puzzles, with one call for each folder they come
 * from. A new part has to be listed here as well as included.
 */
#include "props/PuzzleComponents.h"

#include "props/circuit/AudioReplay.h"
#include "props/circuit/Battery.h"
#include "props/circuit/Circuit.h"
#include "props/tower/CricleGrid.h"
#include "props/tower/TowerNum.h"
#include "props/tower/TowerNumGroup.h"
#include "props/turning/DialTelephone.h"
#include "props/turning/GramophoneHandle.h"
#include "scene/Catalog.h"

namespace arshow {

void RegisterPuzzles(Catalog& catalog) {
    catalog.AddComponents<DialTelephone, Gramophone, GramophoneHandle>();
    catalog.AddComponents<Tower, TowerNum, TowerNumGroup, CricleGrid>();
    catalog.AddComponents<Circuit, Battery, AudioReplay>();
}

}  // namespace arshow
