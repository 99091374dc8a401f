/*
 * Renders a papered room by following the ray of each pixel to the wall it meets, and imitates the
 * motion that a device would feel on the way. MapOf feeds both, pose by pose, to a Mapper and
 * returns the points it ends with.
 */
#include "vision/maps/Hall.h"

#include <opencv2/imgproc.hpp>

#include "core/WorkerPool.h"
#include "vision/image/Studio.h"
#include "vision/maps/Mapper.h"

namespace arshow::studio {
namespace {

constexpr int kPaperPixels = 720;
const Bounds kBox = Bounds::Between({-3, 0, -3}, {3, 3, 3});

// One square of 720 pixels for each face, side by side. The generator starts from the seed, so the
// same seed gives the same paper.
cv::Mat1b Paper(int seed) {
    cv::RNG random(seed);
    cv::Mat1b paper(kPaperPixels, 6 * kPaperPixels, 128);
    for (int patch = 0; patch < 6000; ++patch) {
        const cv::Point middle{random.uniform(0, paper.cols), random.uniform(0, paper.rows)};
        std::vector<cv::Point> corners(3);
        for (cv::Point& corner : corners)
            corner = middle + cv::Point{random.uniform(-40, 40), random.uniform(-40, 40)};
        cv::fillConvexPoly(paper, corners, random.uniform(30, 230), cv::LINE_AA);
    }
    cv::GaussianBlur(paper, paper, {5, 5}, 0.8);
    return paper;
}

}  // namespace

Hall::Hall(int seed, Size pictureSize)
    : intrinsics(Intrinsics::FromFieldOfView(pictureSize, 60)), paper(Paper(seed)) {}

CameraPicture Hall::Shoot(const Pose& camera) const {
    cv::Mat2f sources(intrinsics.size.y, intrinsics.size.x);
    for (int y = 0; y < sources.rows; ++y) {
        for (int x = 0; x < sources.cols; ++x) {
            const Vector3 sight = camera.rotation * intrinsics.Unproject({x + 0.5f, y + 0.5f});
            // Picks, on each axis, the wall that the ray heads for: the far one where sight is
            // zero or more, else the near one. This holds only for a camera inside the box.
            const Vector3 ahead = glm::mix(kBox.Min(), kBox.Max(), glm::step(0.0f, sight));
            const Vector3 reach = glm::abs((ahead - camera.position) / sight);
            // The ray leaves the box at the nearest of the three walls. An axis along which it
            // does not move has an infinite reach and so loses.
            const int axis = reach.x < std::min(reach.y, reach.z) ? 0 : reach.y < reach.z ? 1 : 2;
            const Vector3 hit = (camera.position + sight * reach[axis] - kBox.Min()) * (kPaperPixels / 6.0f);
            // The wall at x = 3 is axis 0 with sight above zero, so face 1: its columns start at
            // 720 and run with height, 120 pixels to the metre, while its rows run with z.
            const int face = 2 * axis + (sight[axis] > 0);
            sources(y, x) = {hit[(axis + 1) % 3] + face * kPaperPixels, hit[(axis + 2) % 3]};
        }
    }
    cv::Mat1b picture;
    cv::remap(paper, picture, sources, {}, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return {std::make_shared<Picture>(ToPicture(picture)), intrinsics};
}

Pose Looking(Vector3 from, Vector3 at) { return {from, LookRotation(at - from)}; }

// Both ends are included, so 14 steps give 15 poses. At least one step is needed, as the share
// walked is divided by their number.
std::vector<Pose> Walk(Vector3 from, Vector3 to, Vector3 at, int steps) {
    std::vector<Pose> walk;
    for (int step = 0; step <= steps; ++step)
        walk.push_back(Looking(glm::mix(from, to, float(step) / steps), at));
    return walk;
}

Pose MotionSensor::Feel(const Pose& camera) {
    if (!last) {
        last = camera;
        // The first pose is felt at the origin and facing ahead, but keeps its pitch and roll.
        return felt = StartingFrame(camera).Inverse() * camera;
    }
    const Pose step = std::exchange(*last, camera).Inverse() * camera;
    felt = felt * step;
    // Drift grows with the metres walked, not with turning: at faults 1 each metre adds 5 mm of
    // height and 0.7 degrees of heading. The turned heading also bends the steps that follow.
    const float drift = faults * glm::length(step.position);
    felt.position.y += 0.005f * drift;
    felt.rotation = AngleAxis(0.7f * drift, kUp) * felt.rotation;

    const auto jitter = [&](double size) {
        return faults * Vector3{random.gaussian(size), random.gaussian(size), random.gaussian(size)};
    };
    // Jitter goes into the answer alone and not into `felt`, so it does not add up.
    return felt * Pose{jitter(0.002), FromEuler(jitter(0.1))};
}

Pose StartingFrame(const Pose& camera) {
    return {camera.position, AngleAxis(ToEuler(camera.rotation).y, kUp)};
}

// The sensor is taken by value, so the caller's own copy does not move on.
std::vector<MapPoint> MapOf(const Hall& hall, const std::vector<Pose>& walk, MotionSensor sensor) {
    Mapper mapper;
    for (const Pose& camera : walk) {
        mapper.Add(hall.Shoot(camera), sensor.Feel(camera));
        WorkerPool::Get().WaitUntilIdle();
    }
    return mapper.FinishingJob()();
}

}  // namespace arshow::studio
