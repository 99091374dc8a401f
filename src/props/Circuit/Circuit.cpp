/*
 * Compares the turns of all batteries and grants the rewards once they agree. A battery calls
 * CompareBatteryAngle() when its finger lifts, after any snapping, so the turns it reads are
 * final. Apart from that, Update() adjusts the particles whenever the prop's scale changes.
 */
#include "props/Circuit/Circuit.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "props/Circuit/Battery.h"
#include "props/PropSounds.h"

namespace arshow {

void Circuit::Fields(FieldList& fields) {
    SimpleModelBasic::Fields(fields);
    fields.Require("particleSystems", particleSystems);
}

void Circuit::Awake() {
    effects = Child("Effects");
    audioSource = OwnSound(*this);
    batteries = Self()->FindAllBelow<Battery>();
    // Start() and IsClosed() rely on a first battery.
    if (batteries.empty()) throw Error("{} has no Battery", Self()->Description());
}

void Circuit::Start() {
    effects->SetActive(false);
    // Batteries set the same angle in Awake(), so the first speaks for all.
    trueAngle = batteries.front()->targetAngle;
    // The first system's strength becomes the base for all of them.
    initConstantMax = particleSystems.front()->noiseStrength;
}

void Circuit::Update() {
    const float scale = Self()->LocalScale().x;
    if (scale == saveScale) return;
    saveScale = scale;
    // A base of 0.4 at a scale of 0.5 gives 0.2. It is worked out from the base each time, so
    // changes of scale don't add up.
    for (const auto& particles : particleSystems) particles->noiseStrength = initConstantMax * scale;
}

bool Circuit::IsClosed() const {
    if (batteries.size() < 2) return false;
    const float y0 = batteries.front()->CurrentTurn();
    // Exact comparison works because Snap() assigns the target angle itself. Turns of 90 and 90
    // close the circuit, as do -90 and -90, but 90 and -90 don't.
    return std::abs(y0) == trueAngle &&
           std::ranges::all_of(batteries, [&](const auto& battery) { return battery->CurrentTurn() == y0; });
}

void Circuit::CompareBatteryAngle() {
    if (!IsClosed()) return;
    effects->SetActive(true);
    for (const auto& battery : batteries) battery->CloseSelect();
    audioSource->Play();
    GetRewards(true);
}

}  // namespace arshow
