#pragma once

#include <optional>
#include <vector>

#include "render/MeshRenderer.h"

namespace arshow {

/// Draws one of the device's planes as it grows, fading out toward its outline. Its object takes the plane's
/// pose, and texture coordinates are metres on the plane.
class PlaneVisual final : public MeshRenderer {
public:
    void Show(int planeId);

protected:
    void Update() override;

private:
    std::optional<int> plane;
    std::vector<Vector2> outline;
};

}  // namespace arshow
