#pragma once

#include "animation/Tween.h"

namespace arshow {

/// A tween made of other tweens, pauses and calls. Fill it in the frame in which it is made. It runs at an
/// even pace and ends with its owner; its incremental loops merely restart.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// Adds a tween at the end and takes over its clock. One that loops forever plays once; one that has
    /// ended or belongs to a sequence already is left out.
    Sequence& Append(const Tween& tween);
    /// Adds a tween that starts together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// The call is made each time the sequence passes it going forwards.
    Sequence& AppendCallback(Action call);

private:
    class Timeline;

    std::shared_ptr<Timeline> LockTimeline() const;
};

}  // namespace arshow
