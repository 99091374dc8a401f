/*
 * Finds one shift for a whole set of patches by adding up their correlation tables and taking the
 * peak, then looks in each patch's own table for a peak close by. Both searches use Peak(), which
 * takes the centre of a table as no shift.
 */
#include "vision/image/CommonShift.h"

#include <algorithm>

namespace arshow::targets {
namespace {

constexpr int kOwnRadius = 2;

/// The best shift up to `radius` from `near`. Of equally good ones, as along an edge or in a pattern, the
/// nearest wins.
cv::Point Peak(const cv::Mat1f& scores, cv::Point near, int radius) {
    constexpr float kCostOfRadius = 0.015f;
    const cv::Point centre(scores.cols / 2, scores.rows / 2), reach(radius, radius);
    // Cut to the table: around (24, 0) with a radius of 2, a table of radius 24 leaves x from 22
    // to 24.
    const cv::Rect area =
        cv::Rect(near - reach, near + reach + cv::Point(1, 1)) & cv::Rect(-centre, scores.size());
    cv::Point peak = near;
    // Where no score exceeds its cost, the peak stays at `near`.
    float best = 0;
    for (int y = area.y; y < area.br().y; ++y) {
        for (int x = area.x; x < area.br().x; ++x) {
            const float cost = kCostOfRadius * (std::abs(x - near.x) + std::abs(y - near.y)) / radius;
            const float score = scores(centre.y + y, centre.x + x) - cost;
            if (score <= best) continue;
            best = score;
            peak = {x, y};
        }
    }
    return peak;
}

}  // namespace

CommonShift FindCommonShift(std::span<const Patch> patches, const cv::Mat1b& level, int radius) {
    const float share = 1.0f / patches.size();
    CommonShift shift;
    std::vector<cv::Mat1f> correlations;
    cv::Mat1f votes(2 * radius + 1, 2 * radius + 1, 0.0f);
    for (const Patch& patch : patches) {
        const float* own = correlations.emplace_back(patch.Correlations(level, radius))[0];
        // Squaring lets clear matches outweigh vague ones, 0.9 counting 0.81 and 0.3 only 0.09,
        // while negative correlations add nothing.
        std::transform(own, own + votes.total(), votes[0], votes[0],
                       [&](float value, float sum) { return sum + share * value * std::max(value, 0.0f); });
        shift.from += share * patch.Middle();
    }
    const cv::Point common = Peak(votes, {}, radius);
    shift.to = shift.from + cv::Vec2d(common.x, common.y);
    for (const cv::Mat1f& own : correlations) shift.own.push_back(Peak(own, common, kOwnRadius));
    return shift;
}

}  // namespace arshow::targets
