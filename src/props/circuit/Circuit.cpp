/*
 * Starts the effects and the sound and grants rewards once all batteries of a circuit are turned
 * the same way. CompareBatteryAngle() makes that check and has to be called after a battery has
 * turned. Update() only fits the particles' noise to the object's scale.
 */
#include "props/circuit/Circuit.h"

#include <algorithm>
#include <cmath>

#include "props/OwnSound.h"
#include "props/circuit/Battery.h"

namespace arshow {

void Circuit::Fields(FieldList& fields) {
    SimpleModelBasic::Fields(fields);
    fields.Require("particleSystems", particleSystems);
}

void Circuit::Awake() {
    effects = Child("Effects");
    audioSource = OwnSound(*this);
    batteries = Self()->FindAllBelow<Battery>();
}

void Circuit::Start() {
    effects->SetActive(false);
    initConstantMax = particleSystems.front()->noiseStrength;
}

void Circuit::Update() {
    const float scale = Self()->LocalScale().x;
    if (scale == saveScale) return;
    saveScale = scale;
    // Worked out from the first strength, so changes do not pile up: 0.5 becomes 1 at scale 2 and
    // is 0.5 again at scale 1.
    for (const auto& particles : particleSystems) particles->noiseStrength = initConstantMax * scale;
}

bool Circuit::IsClosed() const {
    if (batteries.size() < 2) return false;
    const float first = batteries.front()->CurrentTurn();
    // Either direction will do, but a mix of the positive and the negative angle leaves the
    // circuit open.
    return std::abs(first) == Battery::targetAngle &&
           std::ranges::all_of(batteries,
                               [&](const auto& battery) { return battery->CurrentTurn() == first; });
}

void Circuit::CompareBatteryAngle() {
    if (!IsClosed()) return;
    effects->SetActive(true);
    for (const auto& battery : batteries) battery->CloseSelect();
    audioSource->Play();
    GetRewards(true);
}

}  // namespace arshow
