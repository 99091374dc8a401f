/*
 * Sorts a view's lights into suns and lamps and packs those that reach a surface into vectors for
 * the shader. The constructor reads position, colour and range from the scene once, so Reaching
 * works on a snapshot and does not see later changes. Suns go to every surface, lamps just to
 * those within their range.
 */
#include "render/passes/Lighting.h"

#include <algorithm>
#include <cmath>

namespace arshow::passes {
namespace {

// lighting.glsl has room for the sum of these.
constexpr std::size_t kMaxSuns = 3;
constexpr std::size_t kMaxLamps = 4;
/// The share of a spot light's angle over which it is at full strength.
constexpr float kSpotCore = 0.7f;

// Zero when the point lies inside the box.
float Distance(const Bounds& bounds, Vector3 point) {
    return glm::distance(point, glm::clamp(point, bounds.Min(), bounds.Max()));
}

}  // namespace

Lighting::Lighting(std::span<const Ref<Light>> lights) {
    for (const Ref<Light>& light : lights) {
        // Written as a negation so that an intensity that is not a number is skipped as well.
        if (!(light->intensity > 0)) continue;
        if (light->type != LightType::Directional) {
            lamps.push_back(SourceOf(*light));
        } else if (light->shadows != ShadowMode::None && caster.mode == ShadowMode::None) {
            // The first directional light with shadows becomes the caster; later ones merely
            // shine. At the front it also survives the cut to kMaxSuns.
            caster = {light->Self()->Rotation(), light->shadows};
            suns.insert(suns.begin(), SourceOf(*light));
        } else {
            suns.push_back(SourceOf(*light));
        }
    }
    suns.resize(std::min(suns.size(), kMaxSuns));
}

Lighting::Source Lighting::SourceOf(const Light& light) {
    const Ref<SceneObject> object = light.Self();
    // Without the absolute value, a mirrored object could give its light a negative range.
    const Vector3 scale = glm::abs(object->WorldScale());
    const float halfAngle = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f)) / 2;
    // A spot angle of 60 degrees fades out at 30 from the axis (0.866) and is full within 21
    // (0.934).
    const Vector2 spot{std::cos(halfAngle), std::cos(halfAngle * kSpotCore)};
    // No cosine is below -1, so every direction counts as full strength.
    const Vector2 allRound{-3, -2};
    return {object->Position(), object->Forward(), Vector3(ToLinear(light.color)) * light.intensity,
            light.range * std::max({scale.x, scale.y, scale.z}),
            light.type == LightType::Spot ? spot : allRound};
}

Lighting::Selection Lighting::Reaching(const Bounds& worldBounds) const {
    std::vector<Source> near;
    std::ranges::copy_if(lamps, std::back_inserter(near), [&](const Source& lamp) {
        return Distance(worldBounds, lamp.position) < lamp.range;
    });
    // Ranks by share of the range, not by plain distance: 2 away with a range of 10 (0.2) comes
    // before 1 away with a range of 2 (0.5). The filter above rules out a range of zero.
    std::ranges::stable_sort(
        near, {}, [&](const Source& lamp) { return Distance(worldBounds, lamp.position) / lamp.range; });
    near.resize(std::min(near.size(), kMaxLamps));

    Selection selection{int(suns.size()), int(near.size())};
    near.insert(near.begin(), suns.begin(), suns.end());
    for (const Source& source : near) {
        // Three vectors per light, with the range and the two cone cosines in the fourth
        // components. After two suns, the first lamp starts at index 6.
        selection.values.insert(selection.values.end(), {Vector4(source.color, source.range),
                                                         Vector4(source.direction, source.cone.x),
                                                         Vector4(source.position, source.cone.y)});
    }
    return selection;
}

}  // namespace arshow::passes
