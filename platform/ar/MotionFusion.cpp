#include "ar/MotionFusion.h"

#include <cmath>

namespace arshow {
namespace {

/// The share of their weight that earlier sightings keep at each new one.
constexpr float kMemory = 0.95f;
/// In square metres: sightings from places that spread by less than this say little about the width.
constexpr float kTellingVariance = 0.05f * 0.05f;

}  // namespace

void MotionFusion::Add(const Pose& motion, const Pose& seen) {
    // A sighting's error grows with the square of its distance.
    const float trust = std::pow(1 + glm::dot(seen.position, seen.position), -2.0f);
    weight = weight * kMemory + trust;
    const float share = trust / weight;

    rotation = glm::normalize(glm::slerp(rotation, motion.rotation * seen.rotation, share));
    const Vector3 placeChange = motion.position - place;
    const Vector3 wayChange = motion.rotation * seen.position - way;
    place += share * placeChange;
    way += share * wayChange;
    placeVariance = (1 - share) * (placeVariance + share * glm::dot(placeChange, placeChange));
    covariance = (1 - share) * (covariance + share * glm::dot(placeChange, wayChange));

    // Each metre toward the picture shortens the way by so many widths. A picture that is carried along with
    // the device would seem endlessly wide, hence the floor.
    const float learnt =
        (kTellingVariance * widthsPerMetre - covariance) / (kTellingVariance + placeVariance);
    widthsPerMetre = glm::max(learnt, 0.01f);
}

Pose MotionFusion::CameraPose(const Pose& motion) const {
    const Vector3 fromPicture = (motion.position - place) * widthsPerMetre - way;
    const Quaternion toWorld = glm::conjugate(rotation);
    return {toWorld * fromPicture * scale, toWorld * motion.rotation};
}

}  // namespace arshow
