#pragma once

#include "touch/Selectable.h"

namespace arshow {

/// Picks the fingers that a gesture listens to. Fingers that began on a widget never count.
class FingerFilter {
public:
    /// Ties it to the selectable on an object or above it, if there is one, and says how many fingers the
    /// gesture needs. With a selectable, fingers count only while it is selected.
    void SetUp(const Ref<SceneObject>& object, int requiredCount);

    /// Once fingers have been handed over by hand, only those count, until they lift.
    void AddFinger(Ref<Finger> finger);
    void RemoveFinger(const Ref<Finger>& finger);
    void RemoveAllFingers();

    /// None unless exactly the required number count. Those that lifted in this frame are included.
    Fingers Current();

private:
    bool IsOpen() const;

    /// Kept when the selectable is gone, which leaves the filter shut.
    bool needsSelection = false;
    Ref<Selectable> selectable;
    int required = 1;
    Fingers handedOver;
};

}  // namespace arshow
