/*
 * Holds two independent behaviours, one that activates an object after a delay and one that moves
 * its own object every frame.
 */
#include "props/AttackMonster/Helpers.h"

#include "scene/World.h"

namespace arshow {
namespace {

constexpr float kEntranceSeconds = 2;

}  // namespace

void Test::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("gw", gw).Add("gwSound", gwSound).Add("audioSource", audioSource);
}

void Test::Start() {
    After(kEntranceSeconds, [this] { gw->SetActive(true); });
}

void MoveForward::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("speed", speed);
}

void MoveForward::Update() { Self()->Translate(kForward * speed * Time::Delta()); }

}  // namespace arshow
