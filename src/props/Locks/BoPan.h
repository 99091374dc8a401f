#pragma once

#include "animation/Tween.h"
#include "touch/Selectable.h"
#include "touch/SwipeDetector.h"

namespace arshow {

class DialLock;

/// One dial of a lock, with ten digits round its y axis. While it is selected, each swipe turns it by one.
class BoPan : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The digit it shows; 0 until its first turn, whatever its angle.
    int Num = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    static int GetNum(float angle);

    void Step(float degrees);

    Ref<Selectable> selectable;
    /// Turns it back.
    Ref<SwipeDetector> touchSelectableN;
    /// Turns it on.
    Ref<SwipeDetector> touchSelectableS;
    Vector3 targetAngle;
    Ref<DialLock> lockChest;
    Tween turn;
};

}  // namespace arshow
