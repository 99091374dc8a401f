#pragma once

#include "Language/LanguageManager.h"
#include "widgets/Image.h"

namespace arshow {

/// Gives an object's image the current language's picture of the object's own name.
inline void ShowLanguagePicture(const SceneObject& object) {
    object.Get<Image>()->sprite = LanguageManager::Instance()->GetResourcesSprite(object.name);
}

}  // namespace arshow
