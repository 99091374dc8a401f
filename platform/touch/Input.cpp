/*
 * Queues what the host feeds and turns it into one consistent frame per Step: the last frame's
 * marks are cleared, the queue is taken from the front until something has to wait, the pointer
 * and the widget flags are brought up to date, and then the fingers are announced. `owned` alone
 * keeps fingers alive, while `fingers` and `primaryFinger` merely refer to them. A lifted finger
 * therefore lasts until the next Step begins.
 */
#include "touch/Input.h"

#include <algorithm>

#include "render/Graphics.h"
#include "scene/Catalog.h"
#include "scene/World.h"
#include "touch/FingerSelector.h"
#include "touch/SwipeDetector.h"

namespace arshow {
namespace {

/// How far a tap may stray, as a share of the screen's shorter side.
constexpr float kTapDistance = 0.025f;

// On a screen of 1080 by 1920 pixels the limit is 0.025 * 1080 = 27 pixels.
bool IsFarFromItsStart(const Finger& finger) {
    const Vector2 screen = ScreenSize();
    return glm::distance(finger.position, finger.startPosition) > kTapDistance * std::min(screen.x, screen.y);
}

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

Input::Input() = default;
Input::~Input() = default;

void Input::FeedTouch(int finger, TouchPhase phase, Vector2 position) {
    if (!IsFinite({position, 0})) return;
    fed.emplace_back(Touch{finger, phase, position});
}

void Input::FeedKey(Key key, bool down) { fed.emplace_back(Stroke{key, down}); }
void Input::FeedText(std::string text) { fed.emplace_back(std::move(text)); }

const Fingers& Input::AllFingers() const { return fingers; }
const Pointer& Input::Primary() const { return primary; }
bool Input::IsHeld(Key key) const { return held[Bit(key)]; }
bool Input::WasPressed(Key key) const { return pressed[Bit(key)]; }
bool Input::WasReleased(Key key) const { return released[Bit(key)]; }
const std::string& Input::TypedText() const { return typed; }

void Input::Step(float seconds, const std::function<bool(Vector2)>& isOverWidget) {
    ForgetLastFrame(seconds);
    // The first refusal ends the frame's intake, so nothing overtakes what waits. A Down and an Up
    // fed together show as wentDown in this Step and wentUp in the next.
    while (!fed.empty() && std::visit([this](const auto& next) { return Take(next); }, fed.front())) {
        fed.pop_front();
    }
    FollowPrimary();
    for (const auto& finger : fingers) {
        Guarded([&] { finger->isOverWidget = isOverWidget(finger->position); });
        if (finger->wentDown) finger->startedOverWidget = finger->isOverWidget;
    }
    // A separate loop, because listeners may look at any finger and need the widget flags of all
    // of them to be settled.
    for (const auto& finger : fingers) Announce(finger);
}

void Input::ForgetLastFrame(float seconds) {
    // Destroying the lifted fingers empties the references to them, which the next line then
    // removes, so the order matters.
    std::erase_if(owned, [](const auto& finger) { return finger->wentUp; });
    std::erase(fingers, Ref<Finger>());
    for (const auto& finger : owned) {
        finger->wentDown = false;
        // Touches are taken in after this, so a finger without news has equal positions and shows
        // no movement.
        finger->lastPosition = finger->position;
        finger->age += seconds;
    }
    pressed.reset();
    released.reset();
    typed.clear();
}

bool Input::Take(const Touch& touch) {
    const auto known = std::ranges::find(owned, touch.finger, &Finger::id);
    if (known != owned.end()) {
        Finger& finger = **known;
        // Moves merge within a frame, and a lift may join them. After a lift, a new Down with the
        // same id waits until the old finger is gone.
        if (finger.wentDown || finger.wentUp) return false;
        finger.position = touch.position;
        // Once set it stays, so a finger that strays and comes back is no tap.
        finger.hasMoved |= IsFarFromItsStart(finger);
        finger.wentUp = touch.phase == TouchPhase::Up;
    } else if (touch.phase == TouchPhase::Down) {
        // It may take the focus from the field that the text is meant for.
        if (pressed.any() || !typed.empty()) return false;
        Finger& finger = *owned.emplace_back(std::make_unique<Finger>());
        finger.id = touch.finger;
        finger.position = finger.lastPosition = finger.startPosition = touch.position;
        finger.wentDown = true;
        for (const auto& other : fingers) {
            if (!other->wentUp) other->hadCompany = finger.hadCompany = true;
        }
        fingers.emplace_back(&finger);
    }
    // A move or lift of an unknown finger is dropped but counts as taken, or it would block the
    // queue for good.
    return true;
}

bool Input::Take(const Stroke& stroke) {
    const std::size_t key = Bit(stroke.key);
    // A frame holds one press at most, while a release waits only for a press of its own key.
    if (stroke.down ? pressed.any() : pressed[key]) return false;
    if (stroke.down) {
        pressed.set(key);
    } else if (held[key]) {
        // A release of a key that was not held goes unreported.
        released.set(key);
    }
    held[key] = stroke.down;
    return true;
}

// Text followed by Enter fits in one frame, but Enter followed by text takes two, so the text
// cannot seem to precede the key.
bool Input::Take(const std::string& text) {
    if (pressed.any()) return false;
    typed += text;
    return true;
}

void Input::FollowPrimary() {
    // Only a finger that comes down with no older one present becomes primary. One that remains
    // after the primary has lifted is not promoted.
    if (!primaryFinger && !fingers.empty() && fingers.front()->wentDown) primaryFinger = fingers.front();
    if (const Finger* finger = primaryFinger.Get()) {
        primary = {finger->position, finger->wentDown, !finger->wentUp, finger->wentUp};
    } else {
        primary = {primary.position};
    }
}

void Input::Announce(const Ref<Finger>& finger) {
    const auto tellSelectors = [&](auto call) {
        for (const auto& selector : World::Get().Live<FingerSelector>()) {
            Guarded([&] { ((*selector).*call)(finger); });
        }
    };
    // Both marks are never set together, since Take accepts nothing more for a finger that has
    // just come down.
    if (finger->wentDown) {
        tellSelectors(&FingerSelector::Press);
        fingerDown.Raise(finger);
    }
    fingerUpdate.Raise(finger);
    if (finger->wentUp) {
        fingerUp.Raise(finger);
        tellSelectors(&FingerSelector::Release);
    }
}

void RegisterTouch(Catalog& catalog) { catalog.AddComponents<FingerSelector, Selectable, SwipeDetector>(); }

}  // namespace arshow
