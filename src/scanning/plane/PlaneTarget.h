#pragma once

#include "show/IShowControlTarget.h"

namespace arshow {

/// The reticle. While it is in view, a touch or the space key places the show where it lies.
class PlaneTarget final : public IShowControlTarget {
public:
    /// Lays the child "Mark" on a surface, at a size that looks the same from any distance. The reticle's own
    /// angles are those that the show gets, and on a wall they need not follow the surface.
    void LayMarkOn(Vector3 normal);

protected:
    void Update() override;

private:
    void Place();
};

}  // namespace arshow
