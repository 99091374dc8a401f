/*
 * Keeps the flames out until another model touches the tower, then lights them, plays the sound
 * and grants the rewards. isFire records this and is not reset here, so later touches do nothing.
 */
#include "props/Hammer/FireTower.h"

namespace arshow {

void FireTower::Awake() {
    fireEffect = Child<ParticleSystem>("FireEffect");
    audioSource = Get<AudioSource>();
}

void FireTower::Start() {
    for (const auto& flame : Flames()) {
        // Or a cold tower would light itself when it is shown again.
        flame->autoPlay = false;
        flame->Stop();
    }
}

void FireTower::Show(Ref<SceneObject> parent, bool setInitValue, Action action) {
    SimpleModelBasic::Show(parent, setInitValue, std::move(action));
    // Start() has switched autoPlay off, so the flames of a burning tower must be started again
    // here.
    if (isFire) Burn();
}

void FireTower::OnTriggerEnter(const Ref<Collider>& other) {
    // Contacts that belong to no model don't light it.
    if (isFire || !other->Find<SimpleModelBasic>()) return;
    isFire = true;
    Burn();
    audioSource->Play();
    GetRewards(true);
}

std::vector<Ref<ParticleSystem>> FireTower::Flames() const {
    return fireEffect->Self()->FindAllBelow<ParticleSystem>();
}

void FireTower::Burn() const {
    for (const auto& flame : Flames()) flame->Play();
}

}  // namespace arshow
