#pragma once

#include "animation/Tween.h"

namespace arshow {

/// The parts of a chest's template that move when it opens.
struct ChestParts {
    /// A chest whose lid is "Model/BoxTop".
    static ChestParts WithLid(const Component& chest);
    /// A case whose door is "Model/Door".
    static ChestParts WithDoor(const Component& chest);

    Tween SwingOpen() const;
    Tween GlideOut() const;

    /// The lid; of a case, its door.
    Ref<SceneObject> boxTop;
    Vector3 openAngles;
    /// Holds what is inside.
    Ref<SceneObject> rewardsParent;
    /// Marks where that goes.
    Ref<SceneObject> rewardTarget;
};

}  // namespace arshow
