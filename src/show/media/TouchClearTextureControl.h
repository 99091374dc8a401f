#pragma once

#include "show/media/PictureMedium.h"
#include "show/media/TouchClearTexture.h"

namespace arshow {

/// A picture under a scratch-off mask. Once the mask is gone, a tap grants the rewards.
class TouchClearTextureControl final : public PictureMedium {
public:
    void Fields(FieldList& fields) override;

    TouchClearTextureControl& SetShowTexture(Shared<Texture> tx);
    TouchClearTextureControl& SetMaskTexture(const Shared<Texture>& tx);

    using ObjectBasic::Show;
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;

    /// The tip once the mask is finished.
    std::optional<std::string> clearFinishTips;

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<TouchClearTexture> touchClearTexture;
};

}  // namespace arshow
