/*
 * Rebuilds one mesh on each draw, with a diamond facing the eye for each point that is kept, and
 * tints it with the cloud's colour.
 */
#include "ar/maps/PointCloud.h"

namespace arshow {
namespace {

constexpr float kDotRadius = 0.007f;  // At a distance of one metre.
constexpr std::size_t kMaxDots = 8000;

}  // namespace

void PointCloud::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("color", color);
}

void PointCloud::Awake() {
    mesh = Make<Mesh>();
    material = Make<Material>();
    material->shading = Shading::Unlit;
}

void PointCloud::Draw(DrawList& list) {
    if (!points) return;
    const Pose& eye = list.Eye();
    const Vector3 forward = eye.rotation * kForward;
    const Vector3 right = eye.rotation * kRight * kDotRadius, up = eye.rotation * kUp * kDotRadius;

    MeshData dots;
    // The step keeps the count within kMaxDots: 20000 points give a step of 1 + 2 = 3, and so at
    // most 6667 dots.
    for (std::size_t index = 0; index < points->size(); index += 1 + points->size() / kMaxDots) {
        const Vector3 at = (*points)[index].position;
        // Growing with depth cancels the perspective: at two metres the radius is 0.014, which
        // looks like 0.007 at one.
        const float depth = glm::dot(at - eye.position, forward);
        if (depth <= 0) continue;
        dots.AddQuad({at - up * depth, at + right * depth, at + up * depth, at - right * depth}, {}, kWhite);
    }
    if (dots.positions.empty()) return;
    mesh->SetData(std::move(dots));
    list.Add({.mesh = mesh, .material = material, .tint = color});
}

}  // namespace arshow
