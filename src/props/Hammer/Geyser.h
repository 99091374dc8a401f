#pragma once

#include "media/AudioSource.h"
#include "physics/Collider.h"
#include "show/ModelBasic.h"

namespace arshow {

/// A geyser blocked by the children of its child "Stones". A hammer's blows knock them away in order, and
/// with the last one its child "WaterEffect" shoots up and it grants its rewards.
class Geyser final : public SimpleModelBasic, public ContactListener {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void Awake() override;

private:
    void KnockStoneAway();
    void Erupt();

    std::vector<Ref<SceneObject>> stones;
    Ref<SceneObject> waterEffect;
    /// The blow, then the water.
    std::vector<Ref<AudioSource>> audioSource;
    bool isPlayFinish = false;
};

}  // namespace arshow
