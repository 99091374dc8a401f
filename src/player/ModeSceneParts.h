#pragma once

#include "bridge/TaskParts.h"

namespace arshow {

/// The parts of a mode scene as the scene's singletons hold them.
class ModeSceneParts final : public TaskParts {
public:
    void StopCapture() override;
    void OpenAnimation() override;
    void OpenMask() override;
    void CloseScanEffect() override;
    void ReleaseShadowPlane() override;
    void ReleaseScanManager() override;
    void ReleaseShowManager() override;
    void ReleaseAssets() override;
};

}  // namespace arshow
