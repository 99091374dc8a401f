/*
 * Fades the cover to alpha 0, with a delay of 0.1 on an iPhone, and then deactivates its object.
 */
#include "ui/Cover.h"

#include "engine/Application.h"

namespace arshow {

Tween FadeOutCover(const Ref<TextureImage>& cover) {
    const float delay = Application::Get().Settings().platform == Platform::IPhone ? 0.1f : 0;
    return TweenAlpha(cover, 0, 1).SetDelay(delay).OnComplete(cover, [cover] {
        cover->Self()->SetActive(false);
    });
}

}  // namespace arshow
