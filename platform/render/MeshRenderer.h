#pragma once

#include "render/Drawable.h"

namespace arshow {

class MeshRenderer : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    Shared<Mesh> mesh;
    /// Only lit, opaque or cut-out surfaces ever cast one.
    bool castShadows = true;
};

/// For each joint, the mapping from a mesh's space into the joint's at rest.
class Skin final : public Resource {
public:
    std::vector<Matrix> inverseBindMatrices;
};

/// Draws a mesh that joints bend and morph targets reshape; either may be absent.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    Shared<Skin> skin;
    std::vector<Ref<SceneObject>> joints;
    std::vector<float> morphWeights;
};

}  // namespace arshow
