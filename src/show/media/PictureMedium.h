#pragma once

#include "render/Material.h"
#include "show/media/FlatMedium.h"

namespace arshow {

/// A still picture on a plane. It applies its size rule whenever it is shown.
class PictureMedium : public FlatMedium {
protected:
    void OnEnable() override { ApplySizeRule(); }

    /// From now on, every tap grants the rewards.
    void ListenForTaps();

    /// The plane's own copy; its texture is the picture.
    Shared<Material> planeMaterial;

private:
    std::optional<float> OwnAspectRatio() const override;
};

/// A picture that grants its rewards when it is tapped.
class TextureControl final : public PictureMedium {
public:
    TextureControl& SetTexture(Shared<Texture> tx);

protected:
    void Awake() override;
};

}  // namespace arshow
