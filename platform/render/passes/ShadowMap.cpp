#include "render/passes/ShadowMap.h"

#include <algorithm>
#include <bit>

#include "render/passes/FlatSurfaces.h"

namespace arshow::passes {
namespace {

constexpr float kWidestSoftTexel = 0.012f;
constexpr int kLargestSoftSide = 768;

struct Quality {
    int side;
    /// How many texels away from a point its shadow is looked up; see shadow.glsl.
    float reach;
};

/// A soft shadow is a coarse map read through a wide filter, which is cheap to draw as well. Its map grows
/// with the `width` that it covers, or thin things in a large scene would cast none. A hard one needs no more
/// texels than the target has pixels.
Quality QualityOf(ShadowMode mode, Size targetSize, float width) {
    if (mode == ShadowMode::Soft) {
        int side = 192;
        while (side < kLargestSoftSide && width / float(side) > kWidestSoftTexel) side *= 2;
        return {side, 4};
    }
    const auto side = int(std::bit_ceil(unsigned(std::max(targetSize.x, targetSize.y))));
    return {std::clamp(side, 256, 1024), 1};
}

bool Casts(const DrawItem& item) {
    return item.castsShadow && item.material->shading == Shading::Lit && !IsBlended(*item.material);
}

bool Receives(const DrawItem& item) {
    return item.material->shading == Shading::Lit || item.material->shading == Shading::ShadowCatcher;
}

Bounds BoundsIn(const Matrix& space, const DrawItem& item) {
    return item.mesh->LocalBounds().Transformed(space * item.toWorld);
}

void Enclose(std::optional<Bounds>& all, const Bounds& more) {
    if (!all) all = more;
    all->Enclose(more);
}

/// The part of a caster whose shadow can fall on the receivers, all in the light's space.
std::optional<Bounds> PartThatMatters(const Bounds& caster, const Bounds& receivers) {
    const Vector3 min(glm::max(Vector2(caster.Min()), Vector2(receivers.Min())), caster.Min().z);
    const Vector3 max(glm::min(Vector2(caster.Max()), Vector2(receivers.Max())), caster.Max().z);
    // Negated as a whole, so that NaN counts as empty.
    if (!(min.x < max.x && min.y < max.y && min.z <= receivers.Max().z)) return std::nullopt;
    return Bounds::Between(min, max);
}

}  // namespace

std::optional<Shadow> ShadowMap::Draw(Painter& painter, const Lighting::Caster& light, const DrawList& list,
                                      std::span<const VisibleItem> visible, Size targetSize) {
    if (light.mode == ShadowMode::None) return std::nullopt;
    const Matrix toLight = Compose({}, glm::conjugate(light.rotation));
    std::optional<Bounds> receivers;
    for (const VisibleItem& each : visible) {
        if (Receives(*each.item)) Enclose(receivers, BoundsIn(toLight, *each.item));
    }
    if (!receivers) return std::nullopt;

    std::vector<const DrawItem*> casters;
    std::optional<Bounds> fit;
    for (const DrawList::Entry& entry : list.Entries()) {
        if (!Casts(entry.item)) continue;
        if (const auto part = PartThatMatters(BoundsIn(toLight, entry.item), *receivers)) {
            casters.push_back(&entry.item);
            Enclose(fit, *part);
        }
    }
    if (!fit) return std::nullopt;

    // A clear rim, wider than the filter, keeps all that lies beyond the map in the light.
    const float width = 2 * std::max(fit->extents.x, fit->extents.y);
    const Quality quality = QualityOf(light.mode, targetSize, width);
    const float texelWidth = width / (quality.side - 4 * quality.reach - 2);
    const float halfWidth = texelWidth * float(quality.side) / 2;
    const Vector3 half{halfWidth, halfWidth, fit->extents.z + halfWidth / 4};
    const Pass pass{.toClip = Compose(-fit->center / half, {}, 1.0f / half) * toLight,
                    .curtain = FindCurtain(visible, list.Eye().position)};

    Begin(quality.side);
    // A slanted surface must not shadow itself anywhere within the filter.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(quality.reach, 4);
    for (const DrawItem* caster : casters) painter.PaintCaster(*caster, pass);

    const Matrix clipToMap = Compose(Vector3(0.5f), {}, {0.5f, -0.5f, 0.5f});
    return Shadow{pass.toClip, clipToMap * pass.toClip,        light.rotation * kForward,
                  texelWidth,  light.mode == ShadowMode::Soft, Size(quality.side)};
}

void ShadowMap::Begin(int side) {
    gl::Activate(gl::Unit::Shadow);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (depth.Allocate(Size(side), GL_DEPTH_COMPONENT16)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    }
    glViewport(0, 0, side, side);
    gl::AllowAllWrites();
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace arshow::passes
