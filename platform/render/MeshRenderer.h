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

protected:
    /// The mesh as it stands now.
    virtual DrawItem Item() const;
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

    Shared<Skin> skin;
    std::vector<Ref<SceneObject>> joints;
    std::vector<float> morphWeights;

private:
    /// Everything that the mesh's present shape follows from.
    struct Posture {
        Shared<Mesh> mesh;
        unsigned meshRevision = 0;
        /// For each joint, from the mesh at rest to where the joint has it; empty when no joints bend it.
        std::vector<Matrix> jointMatrices;
        std::vector<float> morphWeights;

        bool operator==(const Posture&) const = default;
    };

    bool IsBent() const;
    Posture PresentPosture(const Matrix& worldToMesh) const;
    void Assume(Posture next) const;
    /// The mesh in its present shape, worked out again only when the posture has changed.
    DrawItem Item() const override;

    mutable Posture posture;
    mutable Shared<Mesh> posed;
};

}  // namespace arshow
