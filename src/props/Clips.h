#pragma once

#include <algorithm>

#include "core/Error.h"
#include "media/AudioClip.h"
#include "scene/Component.h"

namespace arshow {

/// Throws an error that names the prop's template unless the first `count` clips of its `field` are there.
inline void RequireClips(const Component& prop, const std::vector<Shared<AudioClip>>& clips, int count,
                         std::string_view field = "audioClips") {
    const auto given = std::ranges::find(clips, Shared<AudioClip>()) - clips.begin();
    if (given < count) throw Error("{} lacks {}[{}]", prop.Self()->Description(), field, given);
}

}  // namespace arshow
