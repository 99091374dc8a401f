#include "vision/image/Likeness.h"

#include <array>
#include <opencv2/imgproc.hpp>

#include "vision/features/FeatureDetection.h"
#include "vision/image/Footprint.h"
#include "vision/image/WideVectors.h"

namespace arshow::targets {
namespace {

/// The mean and spread of the grey levels of two pictures, over the covered pixels.
struct Moments {
    double seenMean = 0, seenSpread = 0, drawnMean = 0, drawnSpread = 0;
};

ARSHOW_WIDE_VECTORS Moments MomentsOf(const cv::Mat1b& seen, const cv::Mat1b& drawn,
                                      const cv::Mat1b& covered) {
    std::int64_t count = 0, seenSum = 0, seenSquares = 0, drawnSum = 0, drawnSquares = 0;
    for (int y = 0; y < seen.rows; ++y) {
        const std::uint8_t *a = seen[y], *b = drawn[y], *inside = covered[y];
        // A row's sums fit in 32 bits, in which they are quicker to add up.
        int rowCount = 0, rowSeen = 0, rowSeenSquares = 0, rowDrawn = 0, rowDrawnSquares = 0;
        for (int x = 0; x < seen.cols; ++x) {
            const int in = inside[x] & 1, one = a[x] * in, other = b[x] * in;
            rowCount += in;
            rowSeen += one;
            rowSeenSquares += one * one;
            rowDrawn += other;
            rowDrawnSquares += other * other;
        }
        count += rowCount;
        seenSum += rowSeen;
        seenSquares += rowSeenSquares;
        drawnSum += rowDrawn;
        drawnSquares += rowDrawnSquares;
    }
    const double share = 1.0 / double(std::max<std::int64_t>(count, 1));
    const auto spread = [&](double sum, double squares) {
        return std::sqrt(std::max(0.0, squares * share - sum * share * sum * share));
    };
    return {seenSum * share, spread(seenSum, seenSquares), drawnSum * share, spread(drawnSum, drawnSquares)};
}

/// How far two normalised pictures lie apart over the covered pixels, against how far each lies from flat.
ARSHOW_WIDE_VECTORS double Apartness(const cv::Mat1b& a, const cv::Mat1b& b, const cv::Mat1b& covered) {
    constexpr int kFlat = 128;
    std::int64_t apart = 0, fromFlat = 0;
    for (int y = 0; y < a.rows; ++y) {
        const std::uint8_t *one = a[y], *other = b[y], *inside = covered[y];
        int rowApart = 0, rowFromFlat = 0;
        for (int x = 0; x < a.cols; ++x) {
            const int in = inside[x] & 1, difference = (one[x] - other[x]) * in;
            const int oneOff = (one[x] - kFlat) * in, otherOff = (other[x] - kFlat) * in;
            rowApart += difference * difference;
            rowFromFlat += oneOff * oneOff + otherOff * otherOff;
        }
        apart += rowApart;
        fromFlat += rowFromFlat;
    }
    return double(apart) / double(fromFlat + 1);
}

/// The pixels of an area that a homography leads to between pixels of a picture. They are convex, so each
/// row of them is one run.
cv::Mat1b Covered(const cv::Matx33d& toPicture, cv::Size picture, cv::Size area) {
    // Each row, applied to a point of the picture, is at least 0 for one that lies in front and within.
    const double width = picture.width, height = picture.height;
    using Limits = cv::Matx<double, 5, 3>;
    const Limits bounds(
        std::array{1.0, 0.0, 0.0, -1.0, 0.0, width - 1, 0.0, 1.0, 0.0, 0.0, -1.0, height - 1, 0.0, 0.0, 1.0}
            .data());
    const Limits limits = bounds * toPicture;
    cv::Mat1b covered = cv::Mat1b::zeros(area);
    for (int y = 0; y < area.height; ++y) {
        double from = 0, to = area.width - 1;
        for (int which = 0; which < Limits::rows; ++which) {
            // Along the row, the limit is start + x * slope.
            const double start = limits(which, 1) * y + limits(which, 2), slope = limits(which, 0);
            if (slope > 0) {
                from = std::max(from, -start / slope);
            } else if (slope < 0) {
                to = std::min(to, -start / slope);
            } else if (start < 0) {
                to = -1;
            }
        }
        const int left = static_cast<int>(std::ceil(std::min<double>(from, area.width)));
        const int right = static_cast<int>(std::floor(std::max(to, -1.0)));
        if (left <= right) std::fill(covered[y] + left, covered[y] + right + 1, 255);
    }
    return covered;
}

}  // namespace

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
    cv::Mat1b drawn;
    cv::warpPerspective(source, drawn, toArea, area.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    const cv::Mat1b covered = Covered(toArea.inv(), source.size(), area.size());

    // The target is drawn into the camera picture, so that both have the same surroundings.
    const cv::Mat1b seen = frame.pyramid[level](area);
    const Moments moments = MomentsOf(seen, drawn, covered);
    const double gain = moments.seenSpread / (moments.drawnSpread + 1);
    drawn.convertTo(drawn, CV_8U, gain, moments.seenMean - gain * moments.drawnMean);
    seen.copyTo(drawn, ~covered);
    return 1 - Apartness(NormaliseContrast(seen), NormaliseContrast(drawn), covered);
}

}  // namespace arshow::targets
