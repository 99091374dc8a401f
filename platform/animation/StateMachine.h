#pragma once

#include "animation/AnimationClip.h"

namespace arshow {

/// Plays the clip of its current state, and moves between states as its parameters change. It begins in its
/// first state whenever its object is shown; the parameters keep their values. In a template:
///
///     "clips": [...], "states": [{"name": "Idle", "clip": "idle"}, ...],
///     "transitions": [{"from": "Idle", "to": "Hurt", "parameter": "Hits", "equals": 1, "atEnd": false}]
///
/// A transition without "from" leaves any other state; one without "parameter" has no condition; one with
/// "atEnd" waits for the clip to have played through. A bool parameter counts as 0 or 1.
class StateMachine final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetInt(std::string_view parameter, int value);
    int GetInt(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value); }

    /// Empty before the first frame.
    Shared<AnimationClip> CurrentClip() const;
    /// The time in the state, in lengths of its clip; it goes on beyond 1.
    float NormalizedTime() const;

    float speed = 1;
};

}  // namespace arshow
