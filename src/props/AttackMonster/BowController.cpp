/*
 * Shoots an arrow with an impulse that grows while the primary pointer is held. A press starts
 * DrawBow(), which adds power frame by frame and then calls Shoot() itself.
 */
#include "props/AttackMonster/BowController.h"

#include "physics/RigidBody.h"
#include "props/AttackMonster/GlobleManager.h"
#include "scene/World.h"
#include "touch/Input.h"

namespace arshow {
namespace {

constexpr float kPowerPerSecond = 15;

}  // namespace

void BowController::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("maxPower", maxPower).Require("arrowPrefab", arrowPrefab).Require("spawnPoint", spawnPoint);
    fields.Add("powerBar", powerBar).Add("currentPower", currentPower).Add("isDrawing", isDrawing);
}

void BowController::Update() {
    if (Input::Get().Primary().pressed) Run(DrawBow());
}

Routine BowController::DrawBow() {
    isDrawing = true;
    currentPower = 0;
    // A hold of 2 seconds gives an impulse of about 30; the default maxPower of 300 takes about 20
    // seconds.
    while (Input::Get().Primary().held && currentPower < maxPower) {
        currentPower += Time::Delta() * kPowerPerSecond;
        co_await NextFrame();
    }
    // Power is still 0 if the pointer was no longer held at the first test, and then no arrow is
    // made.
    if (currentPower > 0) Shoot();
}

void BowController::Shoot() {
    // Needs a GlobleManager that has started, because its Start() sets globleM.
    GlobleManager::globleM->PlayBowSound();
    const auto arrow = arrowPrefab->Instantiate();
    arrow->SetWorldPose(spawnPoint->WorldPose());
    arrow->Get<RigidBody>()->AddImpulse(spawnPoint->Forward() * currentPower);
    isDrawing = false;
}

}  // namespace arshow
