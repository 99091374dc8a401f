/*
 * Chooses the clip that a Playback plays, from parameters set by other code. Advance enters the
 * first state if nothing is playing, takes the first transition that applies, and then moves the
 * playback by the scaled time. Hiding the object stops the playback, and the missing clip is what
 * makes the next Advance start afresh.
 */
#include "animation/StateMachine.h"

#include <algorithm>

#include "animation/ClipPlayer.h"
#include "core/Error.h"

namespace arshow {

void StateMachine::State::Fields(RecordFields& fields) {
    fields.Add("name", name).Add("clip", clip).Add("loop", loop);
}

void StateMachine::Transition::Fields(RecordFields& fields) {
    fields.Add("from", from).Add("to", to).Add("parameter", parameter).Add("equals", equals);
    fields.Add("atEnd", atEnd).Add("fade", fade);
}

void StateMachine::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("clips", clips).Add("states", states).Add("transitions", transitions).Add("speed", speed);
}

void StateMachine::SetInt(std::string_view parameter, int value) {
    parameters[std::string(parameter)] = value;
}

int StateMachine::GetInt(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    // A parameter that was never set reads as 0, so a transition with `equals` 0 can apply from
    // the start.
    return found == parameters.end() ? 0 : found->second;
}

Shared<AnimationClip> StateMachine::CurrentClip() const { return playback.Clip(); }

float StateMachine::NormalizedTime() const { return playback.NormalizedTime(); }

void StateMachine::Awake() {
    // Looking everything up now reports a slip in the template once, and at once.
    for (const State& state : states) ClipOf(state);
    for (const Transition& transition : transitions) {
        if (transition.from) StateNamed(*transition.from);
        StateNamed(transition.to);
    }
}

void StateMachine::Advance(float seconds) {
    if (states.empty()) return;
    const bool fresh = !playback.Clip();
    if (fresh) Enter(states.front(), 0);
    const auto taken = std::ranges::find_if(transitions, [&](const auto& each) { return Applies(each); });
    // On a fresh start the kept parameters may already call for another state; it is entered
    // without a fade, so that the first state does not show through.
    if (taken != transitions.end()) Enter(StateNamed(taken->to), fresh ? 0 : taken->fade);
    // Speed scales fades too: at 2, a fade of 0.15 lasts 0.075 seconds.
    playback.Advance(seconds * speed);
}

bool StateMachine::Applies(const Transition& transition) const {
    // Without `from`, the current state has to be excluded, or its clip would restart each frame
    // while the condition holds.
    const bool leavesCurrent = transition.from ? *transition.from == current : transition.to != current;
    return leavesCurrent && (!transition.atEnd || NormalizedTime() >= 1) &&
           (!transition.parameter || GetInt(*transition.parameter) == transition.equals);
}

void StateMachine::Enter(const State& state, float fadeSeconds) {
    // Looked up before `current` changes, so that a throw leaves the machine in its old state.
    const auto clip = ClipOf(state);
    current = state.name;
    playback.Play(Self(),
                  {.clip = clip, .loop = state.loop.value_or(clip->loop), .fadeSeconds = fadeSeconds});
}

const StateMachine::State& StateMachine::StateNamed(const std::string& name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) throw Error("{} has no state \"{}\"", Self()->Description(), name);
    return *found;
}

Shared<AnimationClip> StateMachine::ClipOf(const State& state) const {
    auto clip = FindClip(clips, state.clip);
    // The machine's own clips come first; those of a ClipPlayer only fill in a name that is not
    // among them.
    if (const auto player = Find<ClipPlayer>(); player && !clip) clip = FindClip(player->clips, state.clip);
    if (!clip) throw Error("{} has no clip \"{}\"", Self()->Description(), state.clip);
    return clip;
}

}  // namespace arshow
