#pragma once

#include "show/media/TouchClearTexture.h"
#include "show/media/VideoMedium.h"

namespace arshow {

/// A video under a scratch-off mask. It holds its first frame until the mask is gone.
class TouchClearVideoControl final : public VideoMedium {
public:
    void Fields(FieldList& fields) override;

    TouchClearVideoControl& SetMaskTexture(const Shared<Texture>& tx);
    /// Does nothing before the mask is finished.
    VideoMedium& Play() override;

    using VideoMedium::Show;
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;
    void Hide(Action action = {}) override;
    bool GetActive() const override { return visiblePart->IsActive(); }

    /// The tip once the mask is finished.
    std::optional<std::string> clearFinishTips;

protected:
    void Awake() override;
    void Start() override;

private:
    const std::optional<std::string>& PassTips() const override { return clearFinishTips; }

    Ref<TouchClearTexture> touchClearTexture;
};

}  // namespace arshow
