#pragma once

#include "show/ModelBasic.h"
#include "touch/Selectable.h"

namespace arshow {

/// A model that grants its rewards when it is tapped.
class NormalModelBasic : public ModelBasic {
protected:
    void Awake() override;
    void Start() override;

    Ref<Selectable> selectable;

private:
    void AddTapCollider();
};

}  // namespace arshow
