/*
 * Tracks how much of the floor and walls a camera has seen and reports the parts as planes. Look
 * merges the part now in view into each surface's outline, which stays convex, and fixes an origin
 * once the outline is large enough; Report lists the surfaces that have one. The list of surfaces
 * never changes after construction, so an index in it serves as a lasting plane id.
 */
#include "device/room/SeenPlanes.h"

#include <numeric>
#include <opencv2/imgproc.hpp>

namespace arshow {
namespace {

constexpr float kReachMetres = 6;
// In square metres, about a square of 22 cm.
constexpr double kSmallestArea = 0.05;
/// Outlines are kept in whole millimetres, where hulls are exact, and to within a few of them.
constexpr float kStepsPerMetre = 1000;
// In steps, so 5 mm.
constexpr double kOutlineTolerance = 5;

std::vector<cv::Point> InSteps(const std::vector<Vector2>& points) {
    std::vector<cv::Point> steps;
    steps.reserve(points.size());
    for (const Vector2& p : points)
        steps.emplace_back(cvRound(p.x * kStepsPerMetre), cvRound(p.y * kStepsPerMetre));
    return steps;
}

// The contour's area is in square steps, hence the division by the scale twice: 1000 by 1000 steps
// are one square metre.
double AreaOf(const std::vector<Vector2>& outline) {
    return cv::contourArea(InSteps(outline)) / (kStepsPerMetre * kStepsPerMetre);
}

// The hull puts the loose points in order around the outline, which the simplification needs.
// Dropping nearly straight corners keeps outlines short, though they are fed back in at every
// look.
std::vector<Vector2> OutlineAround(const std::vector<Vector2>& points) {
    std::vector<cv::Point> hull, corners;
    cv::convexHull(InSteps(points), hull);
    cv::approxPolyDP(hull, corners, kOutlineTolerance, true);
    std::vector<Vector2> outline;
    outline.reserve(corners.size());
    for (const cv::Point corner : corners) outline.push_back(Vector2(corner.x, corner.y) / kStepsPerMetre);
    return outline;
}

}  // namespace

SeenPlanes::SeenPlanes(Vector3 roomSize) {
    for (const Surface& surface : SurfacesOf(roomSize)) {
        if (surface.kind != Surface::Kind::Ceiling) surfaces.push_back({surface});
    }
}

void SeenPlanes::Look(const Pose& eye, const Intrinsics& intrinsics) {
    for (auto& [surface, outline, origin] : surfaces) {
        std::vector<Vector2> points = surface.PartInView(eye, intrinsics, kReachMetres);
        if (points.empty()) continue;
        // With the old corners among the points, the hull also spans what lies between two
        // glimpses: a strip seen from 0 to 1 m and later from 2 to 3 m counts as 0 to 3 m.
        points.insert(points.end(), outline.begin(), outline.end());
        outline = OutlineAround(points);
        // Set once and then kept, so that the plane's pose does not drift as its outline grows.
        if (!origin && AreaOf(outline) >= kSmallestArea) {
            origin = std::accumulate(outline.begin(), outline.end(), Vector2()) / float(outline.size());
        }
    }
}

std::vector<DevicePlane> SeenPlanes::Report(const Pose& toMotion) const {
    // A plane's y is its surface's -z, and its z is the surface's y.
    const Quaternion normalUp = AngleAxis(-90, kRight);
    std::vector<DevicePlane> planes;
    for (int id = 0; id < std::ssize(surfaces); ++id) {
        const auto& [surface, outline, origin] = surfaces[id];
        if (!origin) continue;
        // Read from right to left: from the plane to its surface, to the room, to the space of the
        // report.
        DevicePlane plane{id, toMotion * surface.pose * Pose{Vector3(*origin, 0), normalUp}};
        for (const Vector2& point : outline) plane.polygon.push_back(point - *origin);
        planes.push_back(std::move(plane));
    }
    return planes;
}

}  // namespace arshow
