/*
 * Checks a prop's sounds up front, so that a gap in its template becomes an error with the
 * object's description in it.
 */
#include "props/PropSounds.h"

#include <algorithm>

#include "core/Error.h"

namespace arshow {

Ref<AudioSource> OwnSound(const Component& prop) {
    const auto source = prop.Get<AudioSource>();
    if (!source->clip) throw Error("The AudioSource of {} has no clip", prop.Self()->Description());
    return source;
}

void RequireClips(const Component& prop, const std::vector<Shared<AudioClip>>& clips, int count,
                  std::string_view field) {
    // The index of the first empty clip, or the list's size if none is empty, so a hole and a
    // short list fail alike. With three wanted, a list whose second clip is empty gives 1 and is
    // refused.
    const auto given = std::ranges::find(clips, Shared<AudioClip>()) - clips.begin();
    if (given < count) throw Error("{} lacks {}[{}]", prop.Self()->Description(), field, given);
}

void RequireTwoSources(const Component& prop, const std::vector<Ref<AudioSource>>& sources) {
    if (sources.size() < 2) throw Error("{} needs two AudioSources", prop.Self()->Description());
}

}  // namespace arshow
