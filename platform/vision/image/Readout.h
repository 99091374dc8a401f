#pragma once

#include <optional>

#include "vision/image/Alignment.h"
#include "vision/image/Learnt.h"
#include "vision/image/PlacementFit.h"

namespace arshow::targets {

/// How much later a camera reads its last row than its first, as a share of a frame: 0 for a global shutter,
/// most of a frame for many phones. While the rows are read a moving target moves on, so its picture is
/// sheared and stretched in a way that no rigid pose shows. The share is the camera's own, so it is learnt
/// over the frames from every target that moves.
class Readout {
public:
    /// The rigid placement at the picture's moment, the middle of the readout, that best explains an
    /// alignment. `before` is the same of the picture before, from which the motion is judged;
    /// `motion` is how far it moved in the frame before that, if it was seen then.
    Fit Undo(const Alignment& alignment, const std::optional<Placement>& before,
             const std::optional<Change>& motion, const Frame& frame);

    double Share() const { return share.value; }

private:
    Learnt share;
};

}  // namespace arshow::targets
