#pragma once

#include "scene/Component.h"

namespace arshow {

enum class LightType { Directional, Point, Spot };
inline auto EnumNames(LightType) { return std::array{"Directional", "Point", "Spot"}; }

enum class ShadowMode { None, Hard, Soft };
inline auto EnumNames(ShadowMode) { return std::array{"None", "Hard", "Soft"}; }

/// Shines along its object's +z. At intensity 1 a white surface that faces it is about white. A soft light
/// from all round is always there as well, so nothing is ever black.
class Light : public Component {
public:
    void Fields(FieldList& fields) override;

    /// In a template: "lightType", since "type" names the component.
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    /// Of a point or spot light, in its object's units: where it has faded out.
    float range = 10;
    float spotAngle = 45;
    /// The first directional light that asks for shadows casts them.
    ShadowMode shadows = ShadowMode::None;
};

}  // namespace arshow
