#pragma once

#include "show/media/VideoMedium.h"

namespace arshow {

/// A video, plain or transparent, on the child "Quad".
class VideoPlayerControl final : public VideoMedium {
public:
    VideoMedium& Play() override;

    using VideoMedium::Show;
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;
    /// True from the first show on, also while it is hidden again.
    bool GetActive() const override { return firstShowed; }

protected:
    void Awake() override;
};

}  // namespace arshow
