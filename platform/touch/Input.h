#pragma once

#include <bitset>
#include <deque>
#include <variant>

#include "core/Service.h"
#include "touch/Finger.h"

namespace arshow {

class Catalog;

enum class TouchPhase { Down, Move, Up };
enum class Key { Space, Escape, Enter, Backspace, Delete, Left, Right };
inline auto EnumNames(Key) {
    return std::array{"Space", "Escape", "Enter", "Backspace", "Delete", "Left", "Right"};
}

/// The first finger, as a mouse with one button.
struct Pointer {
    Vector2 position;
    bool pressed = false;  ///< In this frame.
    bool held = false;
    bool released = false;  ///< In this frame.
};

/// Fingers and keys. The host feeds it at any time between frames; a finger or key that goes down and up
/// before the next frame is still seen down for one frame.
class Input : public Service<Input> {
public:
    Input();
    ~Input();

    void FeedTouch(int finger, TouchPhase phase, Vector2 position);
    void FeedKey(Key key, bool down);
    void FeedText(std::string text);

    /// In the order in which they came down, those that lifted in this frame included.
    const Fingers& AllFingers() const;
    const Pointer& Primary() const;
    bool IsHeld(Key key) const;
    bool WasPressed(Key key) const;
    bool WasReleased(Key key) const;
    /// What was typed for this frame.
    const std::string& TypedText() const;

    /// Selection has already seen a finger when these are raised.
    Event<Ref<Finger>> fingerDown;
    /// For every finger in every frame, its first and last included.
    Event<Ref<Finger>> fingerUpdate;
    Event<Ref<Finger>> fingerUp;

    /// Takes in what was fed and raises the events. `isOverWidget` tells whether a screen point lies on a
    /// widget.
    void Step(float seconds, const std::function<bool(Vector2)>& isOverWidget);

private:
    struct Touch {
        int finger;
        TouchPhase phase;
        Vector2 position;
    };
    struct Stroke {
        Key key;
        bool down;
    };
    using Keys = std::bitset<std::tuple_size_v<decltype(EnumNames(Key()))>>;

    void ForgetLastFrame(float seconds);
    // Each takes one thing that was fed, or returns false when that has to wait for the next frame in order
    // not to hide or overtake what this frame holds already.
    bool Take(const Touch& touch);
    bool Take(const Stroke& stroke);
    bool Take(const std::string& text);
    void FollowPrimary();
    void Announce(const Ref<Finger>& finger);

    std::deque<std::variant<Touch, Stroke, std::string>> fed;
    std::vector<std::unique_ptr<Finger>> owned;
    Fingers fingers;
    Ref<Finger> primaryFinger;
    Pointer primary;
    Keys held;
    Keys pressed;
    Keys released;
    std::string typed;
};

void RegisterTouch(Catalog& catalog);

}  // namespace arshow
