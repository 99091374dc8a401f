#pragma once

#include "scene/Component.h"
#include "scene/Template.h"

namespace arshow {

/// A bow that gathers power while the primary pointer is held, and shoots on release or at full power.
class BowController final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Update() override;

private:
    Routine DrawBow();
    void Shoot() const;

    /// The greatest impulse.
    float maxPower = 300;
    /// Has a body.
    Shared<Template> arrowPrefab;
    Ref<SceneObject> spawnPoint;
    float currentPower = 0;
};

}  // namespace arshow
