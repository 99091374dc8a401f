#pragma once

#include "animation/Playback.h"

namespace arshow {

/// Plays the clip of its current state, and moves between states as its parameters change. It begins in its
/// first state whenever its object is shown; the parameters keep their values. In a template:
///
///     "clips": [...], "states": [{"name": "Idle", "clip": "idle"}, ...],
///     "transitions": [{"from": "Idle", "to": "Hurt", "parameter": "Hits", "equals": 1, "atEnd": false}]
///
/// A transition without "from" leaves any other state; one without "parameter" has no condition; one with
/// "atEnd" waits for the clip to have played through. A bool parameter counts as 0 or 1. The first
/// transition that applies is taken, at most one a frame, and blends over its "fade" (0.15 seconds). A state
/// may say "loop" in place of its clip, and may name the animations of its object's model without "clips".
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

protected:
    void Awake() override;
    void OnDisable() override { playback.Stop(); }

private:
    friend class Animation;

    struct State {
        void Fields(RecordFields& fields);

        std::string name;
        std::string clip;
        std::optional<bool> loop;
    };

    struct Transition {
        void Fields(RecordFields& fields);

        std::optional<std::string> from;
        std::string to;
        std::optional<std::string> parameter;
        int equals = 1;
        bool atEnd = false;
        float fade = 0.15f;
    };

    void Advance(float seconds);
    bool Applies(const Transition& transition) const;
    void Enter(const State& state, float fadeSeconds);
    const State& StateNamed(const std::string& name) const;
    Shared<AnimationClip> ClipOf(const State& state) const;

    std::vector<Shared<AnimationClip>> clips;
    std::vector<State> states;
    std::vector<Transition> transitions;

    std::map<std::string, int, std::less<>> parameters;
    std::string current;
    Playback playback;
};

}  // namespace arshow
