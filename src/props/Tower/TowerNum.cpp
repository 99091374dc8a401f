/*
 * Lets the user drag a token and drop it on the tower. A drag moves the token with the finger, and
 * the drop either sinks it in the middle and passes its name to Tower::Compare, or bounces it
 * back. Either way it ends up at the home that TowerNumGroup gave it, ready to be used again.
 */
#include "props/Tower/TowerNum.h"

#include <utility>

#include "animation/Sequence.h"
#include "props/Tower/CricleGrid.h"
#include "props/Tower/Tower.h"
#include "props/Tower/TowerNumGroup.h"

namespace arshow {
namespace {

/// How near to the middle a drop counts, in the tower's units.
constexpr float kDropRadius = 1.5f;
constexpr float kSunkScale = 0.015f;
constexpr float kSeconds = 0.2f;

}  // namespace

void TowerNum::Awake() {
    // A grid's tiles are meshes, which nothing drags.
    if (Self()->Parent()->Find<CricleGrid>()) return;
    tower = Self()->Parent()->Get<TowerNumGroup>()->tower;
    // Sink and Bounce shrink the token and need this to restore it.
    initScale = Self()->LocalScale();
    rawImage = Get<TextureImage>();
}

void TowerNum::SetInitPos(Vector2 position) {
    initPos = position;
    Self()->SetLocalPosition({initPos, 0});
}

// A hidden token does not hear its finger lift.
void TowerNum::OnDisable() {
    if (std::exchange(isDragged, false)) GoHome();
}

void TowerNum::OnPointerDown(const Finger&) { tower->ClickSoundPlay(); }

void TowerNum::OnDrag(const Finger& finger) {
    const auto point = Self()->Parent()->Get<Rectangle>()->ScreenToLocal(finger.position);
    // A token that is still sinking or bouncing stays out of reach, since that motion is about to
    // put it home itself.
    if (!point || motion.IsActive()) return;
    isDragged = true;
    Self()->SetLocalPosition({*point, 0});
}

void TowerNum::OnEndDrag(const Finger&) {
    // A drag that OnDrag never accepted must not count as a drop.
    if (!std::exchange(isDragged, false)) return;
    const float distance = glm::distance(Self()->Position(), Self()->Parent()->Position());
    // The distance is measured in the world, so the radius grows with the tower: at a scale of 2
    // it is 3.
    if (distance <= kDropRadius * tower->Self()->WorldScale().x) {
        Sink();
        tower->Compare(Name());
    } else {
        Bounce();
    }
}

void TowerNum::Sink() {
    motion = Sequence(this)
                 .Append(TweenLocalScale(Self(), Vector3(kSunkScale), kSeconds))
                 .Join(TweenAlpha(rawImage, 0, kSeconds))
                 .OnComplete(this, [this] {
                     GoHome();
                     Self()->SetLocalScale(initScale);
                     rawImage->color = kWhite;
                 });
}

void TowerNum::Bounce() {
    motion = Sequence(this)
                 .Append(TweenLocalScale(Self(), {}, kSeconds))
                 .AppendCallback([this] { GoHome(); })
                 .Append(TweenLocalScale(Self(), initScale, kSeconds));
}

void TowerNum::GoHome() { SetInitPos(initPos); }

}  // namespace arshow
