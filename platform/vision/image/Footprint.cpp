/*
 * Projects a target's outline into a camera picture and measures the part in view. The constructor
 * clips the corners on the target against the picture's four edges, then maps what is left to
 * pixels. The places and outline it keeps run in step, corner for corner, and the other methods
 * work from them and the two areas.
 */
#include "vision/image/Footprint.h"

#include <opencv2/imgproc.hpp>

namespace arshow::targets {
namespace {

using Polygon = std::vector<cv::Point2f>;

/// The part of a polygon on the positive side of a line.
Polygon Clipped(const Polygon& polygon, const cv::Matx13d& line) {
    const auto side = [&](cv::Point2f point) { return line(0) * point.x + line(1) * point.y + line(2); };
    Polygon clipped;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const cv::Point2f from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (side(from) > 0) clipped.push_back(from);
        if ((side(from) > 0) != (side(to) > 0)) {
            // The two sides differ in sign, so the divisor is not zero; from 3 to -1 the cut lies
            // 3/4 along.
            clipped.push_back(from + (to - from) * (side(from) / (side(from) - side(to))));
        }
    }
    return clipped;
}

}  // namespace

Footprint::Footprint(const TargetModel& target, const Placement& placement, const Frame& frame) {
    if (!placement.FacesCamera()) return;
    // It is clipped on the target, since corners behind the camera have no place in the picture.
    const cv::Matx33d toPixels = frame.camera * placement.ToCamera();
    const cv::Size size = frame.pyramid[0].size();
    for (const cv::Vec2d& corner : CornerPlaces(target.AspectRatio())) places.emplace_back(corner);
    for (const cv::Matx13d& edge : {cv::Matx13d(1, 0, 0), cv::Matx13d(0, 1, 0),
                                    cv::Matx13d(-1, 0, size.width), cv::Matx13d(0, -1, size.height)}) {
        // Being inside both left and right edges implies positive depth, so no division is needed
        // before clipping.
        places = Clipped(places, edge * toPixels);
    }
    // Returning here leaves the area 0 and the outline empty.
    if (places.size() < 3 || cv::contourArea(places) == 0) return;
    cv::perspectiveTransform(places, outline, toPixels);
    area = cv::contourArea(outline);
    areaOnTarget = cv::contourArea(places);
}

double Footprint::Breadth() const {
    // A 100 by 4 strip gives 400 / (104 - 20), about 4.8; a square gives its side.
    return area > 0 ? area / (cv::arcLength(outline, true) / 2 - Side()) : 0;
}

cv::Rect Footprint::Bounds() const { return cv::boundingRect(outline); }

double Footprint::DistanceFrom(const cv::Matx33d& toPixels) const {
    double distance = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const cv::Vec2d other = Apply(toPixels, {places[i].x, places[i].y});
        distance += cv::norm(other - cv::Vec2d(outline[i].x, outline[i].y)) / outline.size();
    }
    return distance;
}

bool Footprint::Coincides(const Footprint& other) const {
    if (area == 0 || other.area == 0) return false;
    constexpr double kMostlyCommon = 0.6;  // Of the larger area.
    Polygon common;
    // A small outline within one twice its area shares only half, so they do not coincide.
    return cv::intersectConvexConvex(outline, other.outline, common) >
           kMostlyCommon * std::max(area, other.area);
}

}  // namespace arshow::targets
