/*
 * Works out a home for each token on a ring and hands it over through TowerNum::SetInitPos. This
 * happens at the start and again whenever `Reflash` is set, which is cleared as it is read.
 */
#include "props/Tower/TowerNumGroup.h"

#include <utility>

#include "props/Tower/Circle.h"
#include "props/Tower/TowerNum.h"

namespace arshow {

void TowerNumGroup::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("tower", tower).Add("Radius", Radius).Add("Angle", Angle).Add("StartAngle", StartAngle);
    fields.Add("Reflash", Reflash);
}

Vector2 TowerNumGroup::GerCurPosByIndex(int index) const {
    // The angle is subtracted to go clockwise: from 90 degrees with steps of 36, token 1 lies at
    // 54.
    return Vector2(Self()->LocalPosition()) + OnCircle(Radius, StartAngle - Angle * index);
}

// The tokens are dragged in its rectangle.
void TowerNumGroup::Awake() { Get<Rectangle>(); }

void TowerNumGroup::Start() {
    // Ten tokens are 36 degrees apart. Without children the angle stays as it is, which avoids a
    // division by zero.
    if (const auto count = Self()->Children().size()) Angle = 360.0f / count;
    LayOut();
}

void TowerNumGroup::Update() {
    if (std::exchange(Reflash, false)) LayOut();
}

void TowerNumGroup::LayOut() const {
    int index = 0;
    for (const auto& token : Self()->Children())
        token->Get<TowerNum>()->SetInitPos(GerCurPosByIndex(index++));
}

}  // namespace arshow
