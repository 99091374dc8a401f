/*
 * Adds the two editing panels and the widgets they look up to the catalog as one set of
 * components.
 */
#include "TrackCollect/CollectComponents.h"

#include "TrackCollect/ControlPlane.h"
#include "TrackCollect/ControlPlaneOld.h"
#include "scene/Catalog.h"

namespace arshow {

void RegisterCollect(Catalog& catalog) {
    catalog.AddComponents<ControlPlane, ControlPlaneOld, DropdownPlus, PosInput, RotateInput, ScaleInput>();
}

}  // namespace arshow
