#pragma once

#include "render/Drawable.h"

namespace arshow {

/// Small camera-facing pictures that are emitted along the object's +y, drift and fade. Sizes and speeds are
/// in the object's units, so an effect scales with its prop. The same every run.
class ParticleSystem final : public Drawable {
public:
    void Fields(FieldList& fields) override;

    void Play();
    /// Stops emitting; the particles in flight live on.
    void Stop();
    bool IsPlaying() const;
    int ParticleCount() const;

    /// Starts whenever the object is shown.
    bool autoPlay = true;
    Color startColor;
    /// How far, in world units a second, the particles are blown about.
    float noiseStrength = 0;
    /// Whether particles end at colliders that are no triggers, and report them.
    bool collides = false;
    /// Raised at most once a frame for each object hit.
    Event<Ref<SceneObject>> collided;
};

}  // namespace arshow
