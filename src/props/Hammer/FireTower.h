#pragma once

#include "animation/ParticleSystem.h"
#include "media/AudioSource.h"
#include "physics/Collider.h"
#include "show/ModelBasic.h"

namespace arshow {

/// A tower that catches fire for good when another model touches it, and then grants its rewards.
class FireTower final : public SimpleModelBasic, public ContactListener {
public:
    using SimpleModelBasic::Show;
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;
    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    /// The system on the child "FireEffect" and those below it, such as its smoke and sparks.
    std::vector<Ref<ParticleSystem>> Flames() const;
    void Burn() const;

    Ref<ParticleSystem> fireEffect;
    Ref<AudioSource> audioSource;
    bool isFire = false;
};

}  // namespace arshow
