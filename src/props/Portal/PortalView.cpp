#include "props/Portal/PortalView.h"

#include "render/Graphics.h"

namespace arshow {

void CreateViewTexture(Camera& camera, const Shared<Material>& material) {
    const Size screen = ScreenSize();
    if (!camera.target || camera.target->Dimensions() != screen) camera.target = Make<RenderTexture>(screen);
    if (material) material->SetTexture("_MainTex", camera.target);
}

}  // namespace arshow
