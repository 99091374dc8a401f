/*
 * Bends a mesh on the processor by morph targets and joints, and draws the result in place of the
 * original. Item() gathers all that shapes the mesh into a Posture and compares it with the last
 * one; only when they differ does Assume() compute the vertices again. A mesh with neither usable
 * joints nor morph targets is drawn as it is.
 */
#include <algorithm>
#include <glm/mat3x3.hpp>

#include "render/MeshRenderer.h"
#include "render/NormalMatrix.h"

namespace arshow {
namespace {

void AddOffsets(std::vector<Vector3>& values, const std::vector<Vector3>& offsets, float weight) {
    // A target whose count differs is passed over, so one without normals moves the positions
    // alone.
    if (weight == 0 || offsets.size() != values.size()) return;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] += offsets[i] * weight;
}

/// A vertex that no joint holds follows the first.
Matrix BlendJoints(const MeshData& data, std::size_t vertex, const std::vector<Matrix>& jointMatrices) {
    Matrix sum(0);
    float total = 0;
    for (int i = 0; i < 4; ++i) {
        const float weight = data.weights[vertex][i];
        const std::size_t joint = data.joints[vertex][i];
        if (weight <= 0 || joint >= jointMatrices.size()) continue;
        sum += jointMatrices[joint] * weight;
        total += weight;
    }
    // Dividing by the total makes up for skipped joints and weights that do not add up to one: 0.6
    // and 0.2 count as 0.75 and 0.25. Taking the first matrix relies on there being one, which
    // holds as this is called only with a filled list.
    return total > 0 ? sum * (1 / total) : jointMatrices.front();
}

}  // namespace

void SkinnedMeshRenderer::Fields(FieldList& fields) {
    MeshRenderer::Fields(fields);
    fields.Add("skin", skin).Add("joints", joints).Add("morphWeights", morphWeights);
}

SkinnedMeshRenderer::Posture SkinnedMeshRenderer::PresentPosture(const Matrix& worldToMesh) const {
    Posture present{mesh, mesh->DataRevision(), {}, morphWeights};
    // One weight for each target: missing ones become 0 and surplus ones are dropped, so Assume()
    // can index them without a check.
    present.morphWeights.resize(mesh->Data().morphTargets.size());
    if (!IsBent()) return present;

    for (std::size_t i = 0; i < joints.size(); ++i) {
        const bool isBound = skin && i < skin->inverseBindMatrices.size();
        const Matrix rest = isBound ? skin->inverseBindMatrices[i] : Matrix();
        // Read from right to left: from the bind pose into the joint's space, out into the world,
        // then into this object's space, since Item() swaps only the mesh. An empty joint still
        // takes its place in the list, because vertices refer to joints by index.
        present.jointMatrices.push_back(joints[i] ? worldToMesh * joints[i]->LocalToWorld() * rest
                                                  : Matrix());
    }
    return present;
}

bool SkinnedMeshRenderer::IsBent() const {
    return !joints.empty() && !mesh->Data().joints.empty() && !mesh->Data().weights.empty();
}

DrawItem SkinnedMeshRenderer::Item() const {
    DrawItem item = MeshRenderer::Item();
    // Has to come first, as IsBent() and PresentPosture() both follow the mesh pointer.
    if (!mesh || (!IsBent() && mesh->Data().morphTargets.empty())) return item;

    Posture present = PresentPosture(Self()->WorldToLocal());
    if (present != posture) Assume(std::move(present));
    item.mesh = posed;
    return item;
}

void SkinnedMeshRenderer::Assume(Posture next) const {
    const MeshData& rest = mesh->Data();
    // Only another mesh or a new revision changes the uvs, colours and indices. Otherwise the
    // posed mesh is kept and just its positions and normals are renewed.
    if (next.mesh != posture.mesh || next.meshRevision != posture.meshRevision) {
        posed = Make<Mesh>(MeshData{.positions = rest.positions,
                                    .normals = rest.normals,
                                    .uvs = rest.uvs,
                                    .colors = rest.colors,
                                    .indices = rest.indices});
    }
    // From here on next is moved from, so the steps below read posture.
    posture = std::move(next);

    // Starts from the rest shape each time, since offsets added to the last pose would pile up.
    std::vector<Vector3> positions = rest.positions;
    std::vector<Vector3> normals = rest.normals;
    for (std::size_t i = 0; i < rest.morphTargets.size(); ++i) {
        AddOffsets(positions, rest.morphTargets[i].positions, posture.morphWeights[i]);
        AddOffsets(normals, rest.morphTargets[i].normals, posture.morphWeights[i]);
    }
    // Follows the morphing because the offsets are given for the unbent mesh. Normals must be
    // absent or as many as the positions.
    if (!posture.jointMatrices.empty()) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Matrix bend = BlendJoints(rest, i, posture.jointMatrices);
            positions[i] = bend * Vector4(positions[i], 1);
            if (!normals.empty()) normals[i] = NormalMatrix(bend) * normals[i];
        }
    }
    posed->Reshape(std::move(positions), std::move(normals));
}

}  // namespace arshow
