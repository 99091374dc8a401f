#pragma once

#include <span>

#include "render/Light.h"
#include "render/passes/Shaders.h"

namespace arshow::passes {

/// The lights of one view, and which of them reach a surface.
class Lighting {
public:
    /// The lights that shine on one surface, directional ones first, as lighting.glsl takes them.
    struct Selection {
        int sunCount = 0;
        int lampCount = 0;
        std::vector<Vector4> values;
    };

    /// The directional light that casts the shadows.
    struct Caster {
        Quaternion rotation;
        ShadowMode mode = ShadowMode::None;
    };

    Lighting() = default;
    explicit Lighting(std::span<const Ref<Light>> lights);

    const Caster& ShadowCaster() const { return caster; }
    /// The one that casts the shadows comes first.
    Selection Reaching(const Bounds& worldBounds) const;

private:
    struct Source {
        Vector3 position;
        Vector3 direction;
        Vector3 color;  ///< Linear, with the intensity in it.
        float range = 0;
        /// The cosines of the angles from its axis at which it has faded out and at which it is full.
        Vector2 cone;
    };

    static Source SourceOf(const Light& light);

    std::vector<Source> suns;
    std::vector<Source> lamps;
    Caster caster;
};

}  // namespace arshow::passes
