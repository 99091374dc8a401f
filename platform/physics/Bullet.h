#pragma once

#include <btBulletCollisionCommon.h>

#include "physics/Collider.h"

// Private to this folder. Bullet's algebra does not care about handedness, so numbers cross unchanged.
namespace arshow {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

inline std::unique_ptr<btConvexHullShape> ToBullet(const Hull& hull) {
    // Bullet needs a skin round a shape to find its contacts.
    constexpr float kThinnestSkin = 0.001f;
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(std::max(hull.radius, kThinnestSkin));
    for (const Vector3& point : hull.points) shape->addPoint(ToBullet(point), false);
    shape->recalcLocalAabb();
    return shape;
}

}  // namespace arshow
