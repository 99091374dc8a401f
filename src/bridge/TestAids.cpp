/*
 * Two components for trials by hand: one restarts the Commander on a click, the other logs whether
 * its objects can be seen.
 */
#include "bridge/TestAids.h"

#include <algorithm>

#include "bridge/Commander.h"
#include "common/Screen.h"
#include "widgets/Button.h"

namespace arshow {

void TestButton::Start() {
    Get<Button>()->clicked.Listen(this, [] { Commander::Instance()->Start(); });
}

void TestView::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("cube", cube);
}

void TestView::Update() {
    // Empty references and inactive objects are passed over before their position is projected. An
    // empty list logs "False".
    const bool seen = std::ranges::any_of(cube, [](const Ref<SceneObject>& object) {
        return object && object->IsActive() && ProjectsOntoScreen(object->Position());
    });
    LogInfo("{}", seen ? "True" : "False");
}

}  // namespace arshow
