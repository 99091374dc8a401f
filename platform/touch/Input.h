#pragma once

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
};

void RegisterTouch(Catalog& catalog);

}  // namespace arshow
