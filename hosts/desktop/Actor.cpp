/*
 * Turns what a host or a user does into input for the player and runs the frames this takes.
 * Walks, moves and plain waits share one timed loop, while awaiting a message steps the desktop
 * itself because the message may end it early. The map of fingers keeps the last point of each
 * finger that is down, so a finger has to be pressed before it can move or lift.
 */
#include "desktop/Actor.h"

#include "core/Error.h"
#include "device/Room.h"
#include "media/Pictures.h"

namespace arshow {

void Actor::Over(float seconds, const std::function<void(float)>& act) {
    for (double passed = 0;;) {
        // Rounds to whole frames, with the previous frame's length as the guess for the next: at
        // 1/30 s a frame, 0.1 s takes three, with shares 1/3, 2/3 and 1. Zero seconds makes the
        // first frame the last, so nothing is divided by zero.
        const bool last = !(passed + frameSeconds * 1.5 <= seconds);
        act(last ? 1 : static_cast<float>((passed + frameSeconds) / seconds));
        passed += frameSeconds = desktop.Step();
        if (last) return;
    }
}

void Actor::Wait(float seconds) {
    Over(seconds, [](float) {});
}

std::string Actor::Await(const std::string& text, float seconds) {
    for (double passed = 0;; passed += desktop.Step()) {
        // Looked for before any step, so a message that is already there costs no frame.
        if (auto value = desktop.mailbox.Take(text)) return *value;
        if (!(passed < seconds)) throw Error("No message \"{}\" came within {} s", text, seconds);
    }
}

void Actor::Walk(const std::optional<Vector3>& to, const std::optional<Vector3>& look, float seconds) {
    Room* room = desktop.FindRoom();
    if (!room) throw Error("Only a room can be walked through");
    const Pose from = room->Carried();
    const Vector3 goal = to.value_or(from.position);
    const Vector3 fromAngles = ToEuler(from.rotation);
    // Seen from the goal and not from the start, so that the device faces the point on arrival.
    const Vector3 goalAngles = look ? ToEuler(LookRotation(*look - goal)) : fromAngles;

    // Turning angle by angle keeps the device level on the way.
    Vector3 turn;
    for (int axis = 0; axis < 3; ++axis) turn[axis] = DeltaDegrees(fromAngles[axis], goalAngles[axis]);
    Over(seconds, [&](float share) {
        const float eased = glm::smoothstep(0.0f, 1.0f, share);
        room->Carry({glm::mix(from.position, goal, eased), FromEuler(fromAngles + turn * eased)});
    });
}

void Actor::Tap(const Place& place) {
    // The lowest free number, so a tap works while other fingers are held: with 1 and 2 down it
    // takes 3.
    int finger = kFirstFinger;
    while (fingers.contains(finger)) ++finger;
    Press(place, finger);
    Lift(finger);
}

void Actor::Press(const Place& place, int finger) {
    if (!fingers.emplace(finger, desktop.player.Aim(place)).second)
        throw Error("Finger {} is down already", finger);
    desktop.player.Touch(finger, TouchPhase::Down, fingers[finger]);
    Wait();
}

void Actor::Move(const Place& place, float seconds, int finger) {
    Vector2& at = FingerDown(finger);
    // Both ends are fixed before the first frame; `at` refers into the map, so a later lift
    // happens where the move ended.
    Over(seconds, [&, from = at, goal = desktop.player.Aim(place)](float share) {
        at = glm::mix(from, goal, share);
        desktop.player.Touch(finger, TouchPhase::Move, at);
    });
}

void Actor::Lift(int finger) {
    desktop.player.Touch(finger, TouchPhase::Up, FingerDown(finger));
    fingers.erase(finger);
    Wait();
}

Vector2& Actor::FingerDown(int finger) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) throw Error("Finger {} is not down", finger);
    return found->second;
}

void Actor::HitKey(Key key) {
    // The frame after each half lets the player see the key down before it comes up.
    for (const bool down : {true, false}) {
        desktop.player.PressKey(key, down);
        Wait();
    }
}

void Actor::Write(std::string text) {
    if (text.empty()) HitKey(Key::Backspace);  // What the tap on the field selected is replaced all the same.
    desktop.player.Type(std::move(text));
    Wait();
    HitKey(Key::Enter);
}

void Actor::Screenshot(const std::string& file) const {
    WriteFile(file, EncodePng(desktop.player.ReadScreen()));
}

}  // namespace arshow
