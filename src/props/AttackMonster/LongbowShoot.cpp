/*
 * Maps press, hold and release of the primary pointer to the drawing steps, and throws the arrow
 * along this object's forward axis.
 */
#include "props/AttackMonster/LongbowShoot.h"

#include "physics/RigidBody.h"
#include "touch/Input.h"

namespace arshow {

void LongbowShoot::Fields(FieldList& fields) {
    Component::Fields(fields);
    AddBowFields(fields);
}

void LongbowShoot::Update() {
    const Pointer& pointer = Input::Get().Primary();
    // Has to come before Pull(), because it resets the power to 0.
    if (pointer.pressed) Draw();
    if (pointer.held) Pull();
    if (pointer.released) Loose()->Get<RigidBody>()->AddForce(Self()->Forward() * power);
}

}  // namespace arshow
