#pragma once

#include "animation/Tween.h"

namespace arshow {

/// The clock of a tween or sequence: turns time into delay, loops and easing. Tween is its handle.
class TweenState {
public:
    TweenState(Owner target, float seconds);
    virtual ~TweenState() = default;

    bool IsActive() const { return !ended && target.Lives(); }
    /// With the delay and all the loops; infinite when it loops forever.
    double TotalSeconds() const;

    /// Moves on by its own clock, and completes at its end.
    void Advance(float delta);
    /// Shows the moment `time` after its start, and tells whether that is its end.
    bool Seek(double time);
    void ReportCompletion();

    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    Owner completionOwner;
    Action completion;

    bool paused = false;
    bool ended = false;
    /// A sequence moves it, in place of its own clock.
    bool sequenced = false;

protected:
    /// `share` is the eased place within the loop that `loop` counts from 0.
    virtual void Show(double loop, float share) = 0;

    /// Of one loop.
    float seconds;

private:
    Owner target;
    double elapsed = 0;
    bool begun = false;
};

}  // namespace arshow
