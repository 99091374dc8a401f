/*
 * Collects the outcome of each patch search in a frame, then scores how well a given placement
 * explains them. Searches that fail are kept as well, because they lower the share that a
 * placement can reach. Attempts and observations are parallel in order, with an observation only
 * where an attempt has a match, and the scoring relies on that.
 */
#include "vision/image/Evidence.h"

namespace arshow::targets {
namespace {

constexpr double kLeastCorrelation = 0.5;
constexpr double kPoorCorrelation = 0.6;
constexpr double kGoodCorrelation = 0.9;
constexpr double kFarthest = 0.6;  // Pixels of its level that an agreeing patch may be off.
constexpr double kClearContrast = 6;
constexpr double kClearAboveNoise = 3;
constexpr double kEdgeWorth = 0.1;  // Of a corner, whose cornerness is 1.

}  // namespace

void Evidence::Seek(const Patch& patch, int level, cv::Point shift, const cv::Matx33d& toPlace) {
    std::optional<Patch::Match> match = patch.Settle(frame.pyramid[level], shift);
    // A weak match becomes a miss: it gives no observation but still counts as sought.
    if (match && match->correlation < kLeastCorrelation) match.reset();
    attempts.push_back({level, patch.Contrast(), patch.Cornerness(), match});
    if (!match) return;
    // Certainty is per squared pixel, so going from level 2, whose pixels are 4 wide, to the full
    // picture divides it by 16.
    observations.push_back({Apply(toPlace, patch.Middle()),
                            Apply(Pyramid::ToLevel(level).inv(), patch.Middle() + match->shift),
                            match->certainty * (1.0 / (1 << 2 * level))});
}

Support Evidence::SupportFor(const Placement& placement) const {
    // Without a match, the contrast ratio below would be 0 / 0.
    if (observations.empty()) return {};
    double seenContrast = 0, ownContrast = 0;
    for (const Attempt& attempt : attempts) {
        if (!attempt.match) continue;
        seenContrast += attempt.match->contrast;
        ownContrast += attempt.contrast;
    }

    const cv::Matx33d toPixels = frame.camera * placement.ToCamera();
    Support support;
    double sought = 0;
    auto observation = observations.begin();
    for (const Attempt& attempt : attempts) {
        // Little is made of missing a patch that is faint or drowned in noise, or of finding a mere edge.
        const double aboveNoise = attempt.contrast * seenContrast / ownContrast / frame.Noise(attempt.level);
        // The faintest measure decides: contrast 3 alone gives 0.5, while 1.5 times the noise
        // gives 0.25.
        const double clarity =
            std::min({1.0, attempt.contrast / kClearContrast, std::pow(aboveNoise / kClearAboveNoise, 2)});
        const double weight = clarity * (kEdgeWorth + attempt.cornerness);
        sought += weight;
        if (!attempt.match) continue;

        // Advances before the distance test, or a rejected match would shift the pairing for all
        // later attempts.
        const Observation& seen = *observation++;
        const double offBy = std::sqrt(seen.Misfit(toPixels) / cv::trace(seen.certainty));
        // At level 2 the limit is 0.6 * 4 = 2.4 pixels of the full picture.
        if (!(offBy < kFarthest * (1 << attempt.level))) continue;
        // A correlation of 0.75 earns half credit, and 0.6 or less earns none.
        const double credit = glm::smoothstep(kPoorCorrelation, kGoodCorrelation, attempt.match->correlation);
        support.patches += credit;
        support.share += credit * weight;
    }
    support.share /= sought;
    return support;
}

}  // namespace arshow::targets
