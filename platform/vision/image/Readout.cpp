#include "vision/image/Readout.h"

#include <algorithm>

namespace arshow::targets {
namespace {

constexpr double kRemembered = 0.97;  // By which, in each frame, what earlier frames said counts less.
constexpr double kNoSweep = 0.05;     // Pixels that a whole frame of readout would shift no observation by.

}  // namespace

Fit Readout::Undo(const Alignment& alignment, const std::optional<Placement>& before,
                  const std::optional<Change>& motion, const Frame& frame) {
    const Fit still = FitRigidly(alignment.placement, alignment.observations, frame.camera);
    if (!before) return still;

    // The motion between the two pictures is that of a moment before this one's; what it has changed by
    // since the frame before says how much faster it is now.
    const double rows = frame.pyramid[0].rows;
    std::vector<cv::Vec2d> shifts(alignment.observations.size());
    const auto sweep = [&](const Placement& placement) {
        const Change since = placement - *before;
        const Change now = motion ? since + (since - *motion) * 0.5 : since;
        const cv::Matx33d atMiddle = frame.camera * placement.ToCamera();
        double longest = 0;
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            const Observation& observation = alignment.observations[i];
            const double time = observation.pixel[1] / rows - 0.5;
            const cv::Matx33d atRow = frame.camera * (placement + now * time).ToCamera();
            shifts[i] = Apply(atRow, observation.place) - Apply(atMiddle, observation.place);
            longest = std::max(longest, cv::norm(shifts[i]));
        }
        return longest;
    };
    if (sweep(still.placement) < kNoSweep) return still;

    // This picture's own share is judged along with its placement; but the placement shown takes the share
    // that all pictures so far agree on, which a single one knows only roughly.
    SweptFit own;
    for (int round = 0; round < 2; ++round) {  // The second knows the motion better.
        if (round > 0) sweep(own.fit.placement);
        own = FitRigidly(alignment.placement, alignment.observations, frame.camera,
                         {shifts, round > 0 ? own.share : share, true});
    }
    certainty = certainty * kRemembered + own.shareCertainty;
    if (certainty > 0) share += (std::clamp(own.share, 0.0, 1.0) - share) * own.shareCertainty / certainty;
    return FitRigidly(alignment.placement, alignment.observations, frame.camera, {shifts, share}).fit;
}

}  // namespace arshow::targets
