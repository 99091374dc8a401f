#pragma once

#include "media/AudioSource.h"

// The sounds that a prop's template has to give it. What is missing is an error that names the template.
namespace arshow {

/// The audio source on a prop's own object, with its clip.
Ref<AudioSource> OwnSound(const Component& prop);

/// Throws unless the first `count` clips of the prop's `field` are there.
void RequireClips(const Component& prop, const std::vector<Shared<AudioClip>>& clips, int count,
                  std::string_view field = "audioClips");

/// Throws unless there are two sources: one for what the user does, and one for what comes of it.
void RequireTwoSources(const Component& prop, const std::vector<Ref<AudioSource>>& sources);

}  // namespace arshow
