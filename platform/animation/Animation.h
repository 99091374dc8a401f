#pragma once

#include "core/Service.h"

namespace arshow {

class Catalog;

/// Holds the running tweens, and moves them, the clips and the particles on.
class Animation : public Service<Animation> {
public:
    Animation();
    ~Animation();

    void Step(float seconds);
};

void RegisterAnimation(Catalog& catalog);

}  // namespace arshow
