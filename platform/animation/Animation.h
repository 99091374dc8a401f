#pragma once

#include <memory>
#include <vector>

#include "core/Service.h"

namespace arshow {

class Catalog;
class TweenState;

/// Holds the running tweens, and moves them, the clips and the particles on.
class Animation : public Service<Animation> {
public:
    /// A tween that is started meanwhile first moves in the next step.
    void Step(float seconds);

    void Add(std::shared_ptr<TweenState> tween);
    void KillTweens();

private:
    void StepTweens(float seconds);
    template <class T>
    static void AdvanceLive(float seconds);

    std::vector<std::shared_ptr<TweenState>> tweens;
};

void RegisterAnimation(Catalog& catalog);

}  // namespace arshow
