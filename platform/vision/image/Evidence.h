#pragma once

#include <vector>

#include "vision/image/Frame.h"
#include "vision/image/Patch.h"
#include "vision/image/PlacementFit.h"

namespace arshow::targets {

/// How strongly a camera picture speaks for a target being at a placement.
struct Support {
    static constexpr double kProvingPatches = 14, kProvingShare = 0.3;
    static constexpr double kSuggestingPatches = 10, kSuggestingShare = 0.18;

    /// Whether it could not have come about by chance, wherever the target was looked for.
    bool ProvesPresence() const { return patches >= kProvingPatches && share >= kProvingShare; }
    /// Whether it is enough for a target that was just there, and may be blurred or partly covered now.
    bool SuggestsPresence() const { return patches >= kSuggestingPatches && share >= kSuggestingShare; }
    /// By which alignments of the same target are compared.
    double Merit() const { return patches * share; }

    /// How many patches were seen where the placement puts them, and what share that is of those looked for.
    /// One that is only somewhat alike counts in part.
    double patches = 0;
    double share = 0;
};

/// Looks for patches, and keeps account of those that were seen and those that were not.
class Evidence {
public:
    explicit Evidence(const Frame& frame) : frame(frame) {}

    /// Looks for a patch close to a shift. `toPlace` maps the level to the target, as the patch was drawn.
    void Seek(const Patch& patch, int level, cv::Point shift, const cv::Matx33d& toPlace);

    const std::vector<Observation>& Observations() const { return observations; }
    Support SupportFor(const Placement& placement) const;

private:
    struct Attempt {
        int level = 0;
        double contrast = 0;
        double cornerness = 0;
        std::optional<Patch::Match> match;
    };

    const Frame& frame;
    std::vector<Attempt> attempts;
    std::vector<Observation> observations;  ///< One for each attempt that has a match.
};

}  // namespace arshow::targets
