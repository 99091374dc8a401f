#pragma once

#include "scene/World.h"
#include "show/ObjectBasic.h"

namespace arshow {

/// Grants its show object's rewards once the object has been shown for a time, counted over all its shows.
class TimeToAutoPass final : public Component {
public:
    void Fields(FieldList& fields) override {
        Component::Fields(fields);
        fields.Add("currentTime", currentTime);
    }

    /// The seconds that are left.
    float currentTime = 0;

protected:
    void Awake() override { objectBasic = Find<ObjectBasic>(); }

    void Update() override {
        if (!objectBasic) return;
        if (currentTime <= 0) {
            objectBasic->GetRewards(false);
        } else {
            currentTime -= Time::Delta();
        }
    }

private:
    Ref<ObjectBasic> objectBasic;
};

}  // namespace arshow
