/*
 * Keeps a camera drawing into a screen-sized texture, which is made anew only when there is none
 * or the screen's size has changed.
 */
#include "props/Portal/PortalView.h"

#include "render/Graphics.h"

namespace arshow {

Shared<RenderTexture> ShowViewOn(Camera& camera, const Shared<Material>& material) {
    const Size screen = ScreenSize();
    if (!camera.target || camera.target->Dimensions() != screen) camera.target = Make<RenderTexture>(screen);
    // Set on each call, since the target may just have been replaced.
    if (material) material->SetTexture("_MainTex", camera.target);
    return camera.target;
}

}  // namespace arshow
