// Where a scene object is.
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/Error.h"
#include "scene/SceneObject.h"

namespace arshow {
namespace {

/// An axis that is squashed flat cannot be undone, and stays flat.
Vector3 Reciprocal(Vector3 scale) {
    // A scale of (2, 0, 4) gives (0.5, 0, 0.25).
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::abs(scale[axis]) < 1e-12f ? 0 : 1 / scale[axis];
    return scale;
}

/// How much a mapping stretches along the axes of `rotation`.
Vector3 StretchAlong(Quaternion rotation, const glm::mat3& mapping) {
    // The conjugate of a unit quaternion is its inverse. With the turn undone, the stretch along
    // each axis stands on the diagonal, and any skew beside it is ignored.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(rotation)) * mapping;
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

}  // namespace

// The setters call this before they write, so a refused value leaves the pose as it was.
void SceneObject::CheckFinite(bool finite, std::string_view what) const {
    if (!finite) throw Error("The {} of {} must be finite", what, Description());
}

void SceneObject::MarkMoved() {
    // A set flag means that everything below is marked too, so the walk can stop here. Moving an
    // object repeatedly between two reads walks its tree just once.
    if (moved) return;
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vector3 position) {
    CheckFinite(IsFinite(position), "position");
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    CheckFinite(std::isfinite(glm::length(rotation)), "rotation");
    // Normalizing each time keeps rounding errors from building up over many small turns. The
    // conjugate also serves as the inverse elsewhere, which holds for unit length alone.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    CheckFinite(IsFinite(scale), "scale");
    localScale = scale;
    MarkMoved();
}

Vector3 SceneObject::LocalEulerAngles() const { return ToEuler(localRotation); }

void SceneObject::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

const Matrix& SceneObject::LocalToWorld() const {
    if (moved) {
        const Matrix local = Compose(localPosition, localRotation, localScale);
        // The parent comes first: this call also refreshes its worldRotation, which the next line
        // reads. With a parent at x = 1 scaled by 2, a local x of 3 lands at 1 + 2 * 3 = 7.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
        moved = false;
    }
    return localToWorld;
}

Matrix SceneObject::WorldToLocal() const {
    const Pose back = Pose{localPosition, localRotation}.Inverse();
    // Undoes the steps of LocalToWorld in reverse order: position, rotation, then scale. For an
    // object at x = 1 scaled by 2, a world x of 7 becomes (7 - 1) * 0.5 = 3. Nothing is cached, so
    // each call climbs through all the parents.
    Matrix inverse = Compose({}, {}, Reciprocal(localScale)) * Compose(back.position, back.rotation);
    if (parent) inverse *= parent->WorldToLocal();
    // An infinity or NaN in any column survives the addition, so one test of the sum covers them
    // all.
    const bool finite = IsFinite(Vector3(inverse[0] + inverse[1] + inverse[2] + inverse[3]));
    return finite ? inverse : Compose({}, {}, Vector3(0));
}

Vector3 SceneObject::PointToWorld(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }

Vector3 SceneObject::PointToLocal(Vector3 world) const { return WorldToLocal() * Vector4(world, 1); }

Vector3 SceneObject::Position() const { return LocalToWorld()[3]; }

Quaternion SceneObject::Rotation() const {
    // Called just to bring worldRotation up to date. That is a product of rotations alone, so no
    // scale can distort it.
    LocalToWorld();
    return worldRotation;
}

Vector3 SceneObject::EulerAngles() const { return ToEuler(Rotation()); }

Pose SceneObject::WorldPose() const { return {Position(), Rotation()}; }

Vector3 SceneObject::WorldScale() const {
    if (!parent) return localScale;
    // Maps this object's axes to the world without its own scale. Under a parent scaled by 2 the
    // stretch is 2 on each axis, so a local scale of 3 gives 6.
    const glm::mat3 axes = glm::mat3(parent->LocalToWorld()) * glm::mat3_cast(localRotation);
    // Under a parent that is not scaled the scale is given back exactly.
    const Vector3 stretch = StretchAlong(Rotation(), axes);
    return glm::distance(stretch, Vector3(1)) < 2e-6f ? localScale : localScale * stretch;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The parent's rotation times this one gives the wanted rotation again.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

// Needs a parent. The rotation has to be set before the scale, because the stretch an axis gets
// from the parents depends on where that axis points.
void SceneObject::RestoreWorldPose(const Pose& pose, Vector3 scale) {
    // What the new parent cannot give back, being squashed flat, stays as it was.
    const Vector3 position = parent->PointToLocal(pose.position);
    if (IsFinite(position)) SetLocalPosition(position);
    SetRotation(pose.rotation);

    Vector3 restored = localScale;
    // With its own scale at 1, WorldScale yields what the parents contribute. If that is 2 and the
    // wanted scale is 6, the local scale becomes 6 * 0.5 = 3.
    SetLocalScale(Vector3(1));
    const Vector3 undo = Reciprocal(WorldScale());
    for (int axis = 0; axis < 3; ++axis) {
        const float wanted = scale[axis] * undo[axis];
        // A zero here marks an axis that is squashed flat, which keeps its former local scale.
        if (undo[axis] != 0 && std::isfinite(wanted)) restored[axis] = wanted;
    }
    SetLocalScale(restored);
}

void SceneObject::Translate(Vector3 offset, Space space) {
    const Vector3 inWorldSpace = space == Space::Self ? Rotation() * offset : offset;
    // The 3x3 part leaves out the parent's position, since an offset has a direction and a length
    // but no place. Under a parent scaled by 2, one world unit is 0.5 local units.
    SetLocalPosition(localPosition +
                     (parent ? glm::mat3(parent->WorldToLocal()) * inWorldSpace : inWorldSpace));
}

void SceneObject::Rotate(Vector3 eulerDegrees, Space space) {
    if (space == Space::Self) {
        // A turn multiplied on the right goes about the object's own axes, one on the left, as
        // below, about the world's.
        SetLocalRotation(localRotation * FromEuler(eulerDegrees));
    } else {
        SetRotation(FromEuler(eulerDegrees) * Rotation());
    }
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - Position());
    // A zero direction, as when the point is the object's own position, leaves the rotation
    // unchanged.
    if (direction != Vector3()) SetRotation(LookRotation(direction, up));
}

// Looks at the point's mirror image on the far side, which turns the front to the point itself:
// from x = 1, facing 4 means looking at 2 * 1 - 4 = -2.
void SceneObject::FaceTo(Vector3 point, Vector3 up) { LookAt(2.0f * Position() - point, up); }

}  // namespace arshow
