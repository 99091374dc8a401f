#pragma once

namespace arshow::targets {

/// A figure of the camera's own that each picture tells only roughly, learnt over the pictures: each counts
/// by how surely it tells it, and what earlier pictures told counts a little less in every frame.
struct Learnt {
    double value = 0;
    double certainty = 0;  ///< As the inverse of its variance.

    void Learn(double told, double toldCertainty, double remembered) {
        certainty = certainty * remembered + toldCertainty;
        if (certainty > 0) value += (told - value) * toldCertainty / certainty;
    }
};

}  // namespace arshow::targets
