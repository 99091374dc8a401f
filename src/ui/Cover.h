#pragma once

#include "animation/Tween.h"
#include "widgets/Image.h"

namespace arshow {

/// Fades out the black cover that hides a scene while it loads, then hides it.
Tween FadeOutCover(const Ref<TextureImage>& cover);

}  // namespace arshow
