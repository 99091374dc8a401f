/*
 * Builds tweens of poses and material alphas on TweenValue, which calls the getter once, when the
 * tween first moves, and the setter at each step. Positions and scale share two helpers through
 * pairs of member pointers, while angles first choose which equal reading to start from. For poses
 * the target is also the tween's owner, so the tween ends with it.
 */
#include "animation/Tween.h"

namespace arshow {
namespace {

/// One of the vectors of an object's pose.
struct PoseVector {
    Vector3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vector3);
};

constexpr PoseVector kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr PoseVector kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr PoseVector kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween TweenVector(const Ref<SceneObject>& target, PoseVector vector, Vector3 to, float seconds) {
    const auto get = [=] { return std::invoke(vector.get, *target); };
    const auto set = [=](Vector3 value) { std::invoke(vector.set, *target, value); };
    return TweenValue(target, get, set, to, seconds);
}

/// Leaves the other two axes to whoever else moves them.
Tween TweenAxis(const Ref<SceneObject>& target, PoseVector vector, Axis axis, float to, float seconds) {
    // Relies on X, Y and Z standing in the order of the vector's indices.
    const int index = static_cast<int>(axis);
    const auto get = [=] { return std::invoke(vector.get, *target)[index]; };
    const auto set = [=](float value) {
        // Read again at each step; a vector kept from the start would overwrite what has moved the
        // other axes since.
        Vector3 whole = std::invoke(vector.get, *target);
        whole[index] = value;
        std::invoke(vector.set, *target, whole);
    };
    return TweenValue(target, get, set, to, seconds);
}

/// Every rotation has two sets of angles: a lid at (120, 0, 0) reads as (60, 180, 180). The turn starts from
/// whichever is nearer, or the lid would close with a somersault.
Vector3 ShortestTurn(Vector3 from, Vector3 to) {
    const auto turnFrom = [&](Vector3 start) {
        return Vector3(DeltaDegrees(start.x, to.x), DeltaDegrees(start.y, to.y), DeltaDegrees(start.z, to.z));
    };
    const Vector3 asRead = turnFrom(from);
    // With a goal of (0, 0, 0), the lid read as (60, 180, 180) has a turn about 262 long. Flipped
    // to (120, 360, 360), it turns by 120 on x alone, so this form wins. A tie keeps the angles as
    // read.
    const Vector3 flipped = turnFrom({180 - from.x, from.y + 180, from.z + 180});
    return glm::length(flipped) < glm::length(asRead) ? flipped : asRead;
}

}  // namespace

Tween TweenMaterialAlpha(Owner owner, Shared<Material> material, float to, float seconds) {
    const auto get = [material] { return material->color.a; };
    // The handle is moved only here, after `get` has taken its copy. The Material itself is
    // changed, so whatever shares it fades too.
    const auto set = [material = std::move(material)](float alpha) { material->color.a = alpha; };
    return TweenValue(std::move(owner), get, set, to, seconds);
}

Tween TweenPosition(const Ref<SceneObject>& target, Vector3 to, float seconds) {
    return TweenVector(target, kPosition, to, seconds);
}

Tween TweenPosition(const Ref<SceneObject>& target, Axis axis, float to, float seconds) {
    return TweenAxis(target, kPosition, axis, to, seconds);
}

Tween TweenLocalPosition(const Ref<SceneObject>& target, Vector3 to, float seconds) {
    return TweenVector(target, kLocalPosition, to, seconds);
}

Tween TweenLocalPosition(const Ref<SceneObject>& target, Axis axis, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, axis, to, seconds);
}

Tween TweenLocalScale(const Ref<SceneObject>& target, Vector3 to, float seconds) {
    return TweenVector(target, kLocalScale, to, seconds);
}

Tween TweenLocalAngles(const Ref<SceneObject>& target, Vector3 to, float seconds, Turn turn) {
    const auto get = [=] {
        const Vector3 angles = target->LocalEulerAngles();
        // The start is the goal less the turn, and may lie outside [0, 360): from 350 to 10 on x
        // alone it becomes -10, where Full goes back from 350 through 340 degrees.
        return turn == Turn::Full ? angles : to - ShortestTurn(angles, to);
    };
    const auto set = [=](Vector3 angles) { target->SetLocalEulerAngles(angles); };
    return TweenValue(target, get, set, to, seconds);
}

}  // namespace arshow
