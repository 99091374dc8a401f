#pragma once

#include <span>

#include "tracker/Photographs.h"
#include "vision/image/Studio.h"

namespace arshow::bench {

inline constexpr Size kClipSize{640, 480};
inline constexpr int kClipFrames = 60;
inline constexpr int kFramesPerSecond = 30;

enum class Subject { Moving, Still, Absent };

/// What a clip puts the tracker through.
struct Condition {
    const char* name = nullptr;
    /// The print's pose at a time, in frames. Clips of different takes move differently.
    Pose (*path)(const studio::Camera& camera, float frame, int take) = nullptr;
    Subject subject = Subject::Moving;
    float shutter = 0;  ///< The share of a frame for which a row gathers light.
    float readout = 0;  ///< The share of a frame by which the last row is read after the first.
    float covered = 0;
    studio::Lighting lighting = {};
    /// How the light changes from frame to frame, as a phone's automatic exposure and its surroundings do.
    studio::Lighting (*light)(studio::Lighting lighting, float frame, int take) = nullptr;
    int bitRate = 0;  ///< Of the H.264 stream that the clip goes through, in bits per second; 0 for none.
    unsigned kinds = Photographic | Repeating;  ///< Of the pictures that are shot so.
    /// Whether each picture on its own must be held, not only most of the frames of all.
    bool byPicture = false;

    /// The print at a time, which is also the truth of the frame that stands for that time.
    studio::Print PrintAt(const cv::Mat1b& picture, const studio::Camera& camera, float frame,
                          int take) const;
    /// Shoots the frame that stands for a time.
    CameraPicture Shoot(const cv::Mat1b& picture, studio::Camera& camera, int frame, int take) const;
};

/// Handheld drift comes first.
std::span<const Condition> Conditions();

}  // namespace arshow::bench
