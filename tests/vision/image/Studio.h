#pragma once

#include <opencv2/core.hpp>
#include <optional>
#include <vector>

#include "vision/ImageTracker.h"

// Makes camera pictures of prints whose poses are known, for the tracker's tests and its benchmark.
namespace arshow::studio {

/// A picture before the camera, one unit wide.
struct Print {
    cv::Mat1b picture;
    Pose pose;
    /// Where it was when the shutter opened and closed, if it moves fast enough to be blurred.
    std::optional<std::pair<Pose, Pose>> sweep;
    /// The share of it that is covered, from its left or, if negative, from its right.
    float covered = 0;
};

struct Lighting {
    float gain = 1;
    float noise = 2;  ///< The standard deviation, in grey levels.
};

class Camera {
public:
    /// The backdrop is stretched over the whole view.
    Camera(Size size, const cv::Mat1b& scenery, float fieldOfView = 60);

    CameraPicture Shoot(const std::vector<Print>& prints, Lighting lighting = {});

    /// The pose of a print that takes `width` of the view's width when it is not turned, with its middle
    /// `offset` widths of the view from the view's own.
    Pose Facing(float width, Vector2 offset = {}, Vector3 degrees = {}) const;
    /// How far the corner that is most off lies from where the print has it, in pixels.
    float CornerError(const Pose& pose, const Print& print) const;
    std::vector<cv::Point2f> Corners(const Pose& pose, cv::Size picture) const;

private:
    void Draw(const Print& print, const Pose& pose, cv::Mat1b& onto) const;

    Intrinsics intrinsics;
    cv::Mat1b backdrop;
    cv::RNG random;
    int shots = 0;
};

/// Flat shapes and words, different for each seed.
cv::Mat1b Poster(int seed, cv::Size size = {480, 360});
Picture ToPicture(const cv::Mat& pixels);

}  // namespace arshow::studio
