/*
 * Supplies the plane's material, the tap handler that grants rewards and the picture's own
 * proportions for the size rule.
 */
#include "show/media/PictureMedium.h"

#include "render/MeshRenderer.h"
#include "touch/Selectable.h"

namespace arshow {

void PictureMedium::ListenForTaps() {
    GetOrAdd<Selectable>()->tapped.Listen(this, [this] { GetRewards(false); });
}

std::optional<float> PictureMedium::OwnAspectRatio() const {
    const Shared<Texture>& picture = planeMaterial->texture;
    if (!picture) return {};
    // The cast keeps the fraction: 900 by 1600 gives 0.5625, where whole numbers would give 0.
    return static_cast<float>(picture->Width()) / picture->Height();
}

void TextureControl::Awake() {
    planeMaterial = Get<MeshRenderer>()->OwnMaterial();
    ListenForTaps();
}

TextureControl& TextureControl::SetTexture(Shared<Texture> tx) {
    planeMaterial->texture = std::move(tx);
    return *this;
}

}  // namespace arshow
