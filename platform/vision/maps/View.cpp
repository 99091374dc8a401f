/*
 * Turns a camera picture into marks at depth 1 and pairs them with map points. The constructor
 * shrinks the picture, detects features and sorts their marks by x; MatchNear() relies on that
 * order to search a narrow strip instead of every mark. Nothing changes after construction, so
 * mark indices stay good for the life of the view.
 */
#include "vision/maps/View.h"

#include <algorithm>

#include "vision/features/Conversions.h"
#include "vision/features/FeatureDetection.h"
#include "vision/maps/Geometry.h"

namespace arshow::mapping {
namespace {

constexpr double kWorkingPixels = 640 * 480;
constexpr float kNoisePixels = 0.7f;  // Of the level that a feature was found in.

float Across(const Mark& mark) { return mark.at.x; }

}  // namespace

View::View(const CameraPicture& picture) {
    cv::Mat1b grey = GreyOf(*picture.picture);
    // Leaves a view without marks, in which nothing can match.
    if (grey.empty()) return;
    if (grey.total() > kWorkingPixels) grey = Resized(grey, WithArea(grey.size(), kWorkingPixels));

    const Intrinsics& camera = picture.intrinsics;
    // Brings places in the shrunken picture back to the camera's own pixels: 2 when a picture 1280
    // wide was worked on at 640.
    const Vector2 toPicture = Vector2(camera.size) / Vector2(grey.cols, grey.rows);
    for (const Feature& feature : DetectFeatures(grey, {.levels = 5, .levelStep = 1.3f})) {
        marks.push_back({camera.Unproject(feature.at * toPicture),
                         kNoisePixels * feature.scale * toPicture.x / camera.focal.x, feature.descriptor});
    }
    std::ranges::stable_sort(marks, {}, Across);
    // Pixel rows count downwards and y at depth 1 upwards, so the bottom left pixel gives the
    // least corner and the top right the greatest.
    field = {camera.Unproject({0, camera.size.y}), camera.Unproject({camera.size.x, 0})};
}

std::vector<Match> View::MatchNear(std::span<const MapPoint> points, const Pose& pose, float radius) const {
    struct Claim {
        // One above the limit, so that the strict comparisons below let in a distance of 56 but
        // not 57.
        int distance = kMaxLikeness + 1;
        int by = -1;
    };
    std::vector<Claim> claims(marks.size());
    const Pose toCamera = pose.Inverse();
    for (int point = 0; point < std::ssize(points); ++point) {
        const auto at = AtDepthOne(toCamera * points[point].position);
        if (!at || !field.Contains(*at)) continue;

        Claim best;
        auto mark = std::ranges::lower_bound(marks, at->x - radius, {}, Across);
        for (; mark != marks.end() && mark->at.x <= at->x + radius; ++mark) {
            if (std::abs(mark->at.y - at->y) > radius) continue;
            const int distance = Distance(mark->descriptor, points[point].descriptor);
            if (distance < best.distance) best = {distance, int(mark - marks.begin())};
        }
        // The closest point wins the mark, and the earlier one on a tie. The loser goes without
        // and does not fall back on its second best.
        if (best.by >= 0 && best.distance < claims[best.by].distance)
            claims[best.by] = {best.distance, point};
    }

    std::vector<Match> matches;
    for (int mark = 0; mark < std::ssize(marks); ++mark) {
        if (claims[mark].by >= 0) matches.push_back({claims[mark].by, mark});
    }
    return matches;
}

}  // namespace arshow::mapping
