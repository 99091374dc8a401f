/*
 * Plays named clips from its list through a single Playback, so starting one replaces the other as
 * the current clip. Names are resolved by Clip, which throws for an unknown one.
 */
#include "animation/ClipPlayer.h"

#include <algorithm>

#include "animation/StateMachine.h"
#include "core/Error.h"

namespace arshow {

void ClipPlayer::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("clips", clips).Add("autoPlay", autoPlay);
}

void ClipPlayer::PlayOnce(std::string_view clip, float fromSeconds) {
    playback.Play(Self(), {.clip = Clip(clip), .fromSeconds = std::max(0.0f, fromSeconds)});
}

float ClipPlayer::TimeOf(std::string_view clip) const {
    // The name is looked up first, so an unknown one throws here too instead of giving 0.
    return playback.Clip() == Clip(clip) ? std::min(float(playback.Time()), LengthOf(clip)) : 0;
}

float ClipPlayer::LengthOf(std::string_view clip) const { return Clip(clip)->Length(); }

void ClipPlayer::OnEnable() {
    // A clip that is already current, such as one started by PlayOnce, is not replaced.
    if (!autoPlay || clips.empty() || playback.Clip() || Find<StateMachine>()) return;
    playback.Play(Self(), {.clip = clips.front(), .loop = true});
}

Shared<AnimationClip> ClipPlayer::Clip(std::string_view name) const {
    const auto clip = FindClip(clips, name);
    if (!clip) throw Error("{} has no clip \"{}\"", Self()->Description(), name);
    return clip;
}

}  // namespace arshow
