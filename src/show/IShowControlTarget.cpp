/*
 * Looks the stored names up afresh on each call, so a name that the show lacks is skipped silently
 * and not remembered as absent.
 */
#include "show/IShowControlTarget.h"

#include "show/ShowManager.h"

namespace arshow {

std::vector<Ref<ObjectBasic>> IShowControlTarget::ShowObjects() const {
    std::vector<Ref<ObjectBasic>> objects;
    const auto show = ShowManager::Existing();
    if (!show) return objects;
    for (const std::string& name : assetNames) {
        if (const auto object = show->GetObject(name)) objects.push_back(object);
    }
    return objects;
}

}  // namespace arshow
