#pragma once

#include <memory>

#include "animation/Ease.h"
#include "render/Material.h"
#include "scene/Component.h"

namespace arshow {

enum class LoopType { Restart, Yoyo, Incremental };
inline auto EnumNames(LoopType) { return std::array{"Restart", "Yoyo", "Incremental"}; }

inline constexpr int kForever = -1;

class TweenState;

/// A handle to a value on its way to a goal. A tween starts by itself, from the value that it finds when it
/// first moves; it eases out quadratically, goes on while its target is hidden, and ends with its target.
/// Calls on a tween that has ended do nothing.
class Tween {
public:
    Tween() = default;
    /// Sets a new tween going.
    explicit Tween(std::shared_ptr<TweenState> state);

    Tween& SetEase(Ease ease);
    /// A negative count is forever, and 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    /// Called after the last loop, unless the tween was killed or `owner` has ended.
    Tween& OnComplete(Owner owner, Action action);

    void Play();
    void Pause();
    /// Ends it where it is, without completing it.
    void Kill();
    /// Whether it has neither completed nor been killed.
    bool IsActive() const;

    /// Waits until it has ended.
    Wait operator co_await() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

/// Puts a value at a share of its way: 0 at the start, 1 at the goal, and beyond for incremental loops.
using TweenStep = std::function<void(float share)>;

/// The general form. `begin` runs when the tween first moves.
Tween StartTween(Owner target, float seconds, std::function<TweenStep()> begin);

/// Tweens a float, vector or colour from what `get` gives when the tween first moves.
template <class V, class Get, class Set>
Tween TweenValue(Owner target, Get get, Set set, V to, float seconds) {
    return StartTween(std::move(target), seconds,
                      [get = std::move(get), set = std::move(set), to]() -> TweenStep {
                          return [set, to, from = V(get())](float share) {
                              if constexpr (std::same_as<V, Color>) {
                                  set(Mix(from, to, share));
                              } else {
                                  set(share == 1 ? to : from + (to - from) * share);
                              }
                          };
                      });
}

/// Tweens a member of a component: TweenField(light, &Light::intensity, 3, 1). For floats, vectors and
/// colours.
template <class T, class Base, class V>
Tween TweenField(const Ref<T>& target, V Base::*field, std::type_identity_t<V> to, float seconds) {
    return TweenValue(
        target, [=] { return (*target).*field; }, [=](V value) { (*target).*field = value; }, to, seconds);
}

/// Tweens the alpha of a component's `color`.
template <class T>
Tween TweenAlpha(const Ref<T>& target, float to, float seconds) {
    return TweenValue(
        target, [=] { return target->color.a; }, [=](float alpha) { target->color.a = alpha; }, to, seconds);
}

Tween TweenMaterialAlpha(Owner owner, Shared<Material> material, float to, float seconds);

enum class Axis { X, Y, Z };

Tween TweenPosition(const Ref<SceneObject>& target, Vector3 to, float seconds);
Tween TweenPosition(const Ref<SceneObject>& target, Axis axis, float to, float seconds);
Tween TweenLocalPosition(const Ref<SceneObject>& target, Vector3 to, float seconds);
Tween TweenLocalPosition(const Ref<SceneObject>& target, Axis axis, float to, float seconds);
Tween TweenLocalScale(const Ref<SceneObject>& target, Vector3 to, float seconds);

enum class Turn {
    Shortest,
    /// Each angle goes all the way from what it reads, in [0, 360), to its goal.
    Full,
};

Tween TweenLocalAngles(const Ref<SceneObject>& target, Vector3 to, float seconds, Turn turn = Turn::Shortest);

void KillAllTweens();

}  // namespace arshow
