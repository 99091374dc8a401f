#include "vision/image/Likeness.h"

#include <opencv2/imgproc.hpp>

#include "vision/features/FeatureDetection.h"
#include "vision/image/Footprint.h"

namespace arshow::targets {

double Likeness(const TargetModel& target, const Placement& placement, const Frame& frame) {
    constexpr double kLeastSide = 120;
    const Footprint footprint(target, placement, frame);
    if (footprint.Side() < 1) return 0;
    const int level = frame.pyramid.LevelFor(footprint.Side() / kLeastSide);
    const int targetLevel =
        target.Pixels().LevelFor(target.Pixels()[0].cols / footprint.Scale() * (1 << level));
    const cv::Rect bounds = footprint.Bounds();
    const cv::Rect area = cv::Rect(bounds.tl() / (1 << level), bounds.br() / (1 << level)) &
                          cv::Rect({}, frame.pyramid[level].size());
    if (area.empty()) return 0;

    const cv::Matx33d toArea = cv::Matx33d(1, 0, -area.x, 0, 1, -area.y, 0, 0, 1) * Pyramid::ToLevel(level) *
                               frame.camera * placement.ToCamera() *
                               (Pyramid::ToLevel(targetLevel) * target.ToPixels()).inv();
    const cv::Mat1b& source = target.Pixels()[targetLevel];
    cv::Mat1b drawn, covered;
    cv::warpPerspective(source, drawn, toArea, area.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::warpPerspective(cv::Mat1b(source.size(), 255), covered, toArea, area.size());
    covered = covered == 255;

    // The target is drawn into the camera picture, so that both have the same surroundings.
    const cv::Mat1b seen = frame.pyramid[level](area).clone();
    cv::Scalar seenMean, seenSpread, drawnMean, drawnSpread;
    cv::meanStdDev(seen, seenMean, seenSpread, covered);
    cv::meanStdDev(drawn, drawnMean, drawnSpread, covered);
    const double gain = seenSpread[0] / (drawnSpread[0] + 1);
    drawn.convertTo(drawn, CV_8U, gain, seenMean[0] - gain * drawnMean[0]);
    seen.copyTo(drawn, ~covered);

    const cv::Mat1b a = NormaliseContrast(seen), b = NormaliseContrast(drawn), flat(area.size(), 128);
    const auto apart = [&](const cv::Mat1b& one, const cv::Mat1b& other) {
        return cv::norm(one, other, cv::NORM_L2SQR, covered);
    };
    return 1 - apart(a, b) / (apart(a, flat) + apart(b, flat) + 1);
}

}  // namespace arshow::targets
