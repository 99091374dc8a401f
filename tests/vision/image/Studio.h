#pragma once

#include <functional>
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

/// A bright spot where a glossy print or a window reflects a lamp. It washes out what lies beneath.
struct Glare {
    Vector2 at;            ///< In shares of the view's width and height, from its top left.
    float radius = 0;      ///< In shares of the view's width.
    float brightness = 0;  ///< Grey levels added at its middle.
};

struct Lighting {
    float gain = 1;
    float noise = 2;  ///< The standard deviation, in grey levels.
    Glare glare;
};

/// How a camera spreads one picture over time. Times are in frames from the middle of the readout, which is
/// the moment that the picture stands for.
struct Exposure {
    float shutter = 0;  ///< How long each row gathers light.
    float readout = 0;  ///< How much later the last row is read than the first: a rolling shutter.
    Lighting lighting;
};

/// The prints before the camera at a time.
using Scene = std::function<std::vector<Print>(float time)>;

class Camera {
public:
    /// The backdrop is stretched over the whole view.
    Camera(Size size, const cv::Mat1b& scenery, float fieldOfView = 60);

    CameraPicture Shoot(const std::vector<Print>& prints, const Lighting& lighting = {});
    /// Each row shows the scene as it was while that row was exposed.
    CameraPicture Shoot(const Scene& scene, const Exposure& exposure);

    /// The pose of a print that takes `width` of the view's width when it is not turned, with its middle
    /// `offset` widths of the view from the view's own.
    Pose Facing(float width, Vector2 offset = {}, Vector3 degrees = {}) const;
    /// How far the corner that is most off lies from where the print has it, in pixels.
    float CornerError(const Pose& pose, const Print& print) const;
    std::vector<cv::Point2f> Corners(const Pose& pose, cv::Size picture) const;
    /// A print half the view's width going into a corner of it, one for each seed, until by the 50th frame a
    /// quarter of it or less is left in view, while the hand wanders.
    Print IntoACorner(const cv::Mat1b& picture, int seed, int frame) const;

private:
    /// Draws the print only into the given rows of the view.
    void Draw(const Print& print, cv::Mat1b& onto, cv::Range rows) const;

    Intrinsics intrinsics;
    cv::Mat1b backdrop;
    cv::RNG random;
    int shots = 0;
};

/// Flat shapes and words, different for each seed.
cv::Mat1b Poster(int seed, cv::Size size = {480, 360});
/// A wall of patterned tiles, about eight to its width, alike but for the small differences of real ones.
cv::Mat1b Tiles(int seed, cv::Size size = {800, 600});
/// A page of printed music: a title, then staves of notes that look much alike, within white margins.
cv::Mat1b Music(int seed, cv::Size size = {800, 600});
/// A few strong blobs on flat colour, and little else.
cv::Mat1b Blobs(int seed, cv::Size size = {800, 600});
Picture ToPicture(const cv::Mat& pixels);

}  // namespace arshow::studio
