#pragma once

#include "animation/ParticleSystem.h"
#include "media/AudioSource.h"
#include "show/ModelBasic.h"

namespace arshow {

class Battery;

/// A board whose child "Effects" lights up once two or more batteries all sit in place the same way round.
class Circuit final : public SimpleModelBasic {
public:
    void Fields(FieldList& fields) override;

    /// Lights up and grants the rewards if the batteries are right.
    void CompareBatteryAngle();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool IsClosed() const;

    /// Their noise, which is in world units, follows the prop's scale.
    std::vector<Ref<ParticleSystem>> particleSystems;

    Ref<SceneObject> effects;
    std::vector<Ref<Battery>> batteries;
    Ref<AudioSource> audioSource;
    /// The turn at which the batteries fit, either way round.
    float trueAngle = 0;
    float initConstantMax = 0;
    float saveScale = 0;
};

}  // namespace arshow
