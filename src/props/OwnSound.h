#pragma once

#include "core/Error.h"
#include "media/AudioSource.h"

namespace arshow {

/// The audio source on a prop's own object, to which the template has to give a clip.
inline Ref<AudioSource> OwnSound(const Component& prop) {
    const auto source = prop.Get<AudioSource>();
    if (!source->clip) throw Error("The AudioSource of {} has no clip", prop.Self()->Description());
    return source;
}

}  // namespace arshow
