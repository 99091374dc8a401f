/*
 * Draws a particle system as one mesh of quads that face the eye, rebuilt on each draw. Particle
 * positions are turned into the eye's axes, sorted where order matters, and widened into quads
 * whose size and colour follow the particle's share of life. The mesh and its material are made at
 * the first draw that has particles and reused afterwards.
 */
#include <algorithm>
#include <cmath>

#include "animation/ParticleSystem.h"

namespace arshow {
namespace {

std::shared_ptr<const Picture> SoftDot() {
    constexpr int kSide = 64;
    auto picture = std::make_shared<Picture>(Size(kSide), PixelFormat::Rgba);
    std::ranges::fill(picture->pixels, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres are mapped to the range -1 to 1, so the dot is symmetrical: x = 0
            // gives -0.984 and x = 63 gives 0.984.
            const Vector2 offset = (Vector2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f;
            // Falls to 0 at the circle that touches the picture's edges and is cut off in the
            // corners. Squaring it below softens the rim: half-way out, 0.75 becomes an alpha of
            // 143.
            const float cover = std::max(0.0f, 1 - glm::dot(offset, offset));
            picture->At(x, y)[3] = std::uint8_t(255 * cover * cover);
        }
    }
    return picture;
}

float Mix(float from, float to, float share) { return std::lerp(from, to, share); }

/// The value at a share of life, of stops that are spread evenly over it.
template <class T>
T OverLife(const std::vector<T>& stops, float life, T none) {
    if (stops.empty()) return none;
    // With three stops, life 0.75 gives place 1.5, half-way between the last two. At life 1 the
    // place is the last stop itself, so the stop after it has to be capped.
    const float place = std::clamp(life, 0.0f, 1.0f) * float(stops.size() - 1);
    const auto before = std::size_t(place);
    return Mix(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - float(before));
}

}  // namespace

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty()) return;
    const Pose& eye = list.Eye();
    // Undoes only the eye's rotation, not its position, which is why the item's matrix at the end
    // is that rotation alone.
    const Matrix toView = Compose({}, glm::conjugate(eye.rotation)) * SpaceToWorld();
    const float unit = WorldUnit();

    std::vector<std::pair<Vector3, const Particle*>> seen;
    seen.reserve(particles.size());
    for (const Particle& particle : particles)
        seen.emplace_back(toView * Vector4(particle.position, 1), &particle);
    // Additive light sums to the same in any order, so sorting is spared. Otherwise the largest z
    // comes first, and equal depths keep their order in the list, so they do not flicker.
    if (blending != Blending::Additive) {
        std::ranges::stable_sort(seen, std::greater(), [](const auto& each) { return each.first.z; });
    }

    // The quads are laid out along the eye's axes, and the item turns them back into the world's.
    MeshData data;
    for (const auto& [center, particle] : seen) {
        const float life = particle->age / particle->lifetime;
        const float half = particle->size * unit * OverLife(sizeOverLife, life, 1.0f) / 2;
        // The 0 leaves out the translation, as this is a direction. Dropping z shortens streaks
        // that point towards or away from the eye.
        const Vector2 streak = toView * Vector4(particle->velocity * stretch, 0);
        const float length = glm::length(streak);
        const float turn = glm::radians(particle->turn);
        const Vector2 along = length > 0 ? streak / length : Vector2(-std::sin(turn), std::cos(turn));
        // The streak lengthens the quad by its full length, half at each end, while the width
        // stays. Without one, the particle's turn sets the upright axis.
        const Vector3 up = Vector3(along, 0) * (half + length / 2);
        const Vector3 right = Vector3(along.y, -along.x, 0) * half;
        data.AddQuad({center - right - up, center + right - up, center + right + up, center - right + up},
                     {{0, 0}, {1, 1}}, Tinted(particle->color, OverLife(colorOverLife, life, kWhite)));
    }

    if (!mesh) {
        static const auto dot = SoftDot();
        mesh = Make<Mesh>();
        material = MakeFlatMaterial(Make<PictureTexture>(dot));
    }
    mesh->SetData(std::move(data));
    material->blending = blending;
    list.Add({.mesh = mesh, .material = material, .toWorld = Compose({}, eye.rotation), .texture = texture});
}

}  // namespace arshow
