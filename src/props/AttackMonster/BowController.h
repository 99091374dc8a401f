#pragma once

#include "scene/Component.h"
#include "scene/Template.h"
#include "widgets/Rectangle.h"

namespace arshow {

/// A bow that gathers power while the primary pointer is held, and shoots on release or at full power.
class BowController final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Update() override;

private:
    Routine DrawBow();
    void Shoot();

    /// The greatest impulse.
    float maxPower = 300;
    /// Has a body.
    Shared<Template> arrowPrefab;
    Ref<SceneObject> spawnPoint;
    /// A template may set it, to no effect.
    Ref<Rectangle> powerBar;
    float currentPower = 0;
    bool isDrawing = false;
};

}  // namespace arshow
