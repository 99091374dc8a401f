#pragma once

#include <span>

#include "vision/image/Studio.h"

namespace arshow::bench {

inline constexpr Size kClipSize{640, 480};
inline constexpr int kClipFrames = 60;

enum class Subject { Moving, Still, Absent };

/// What a clip puts the tracker through.
struct Condition {
    const char* name = nullptr;
    /// The print's pose at a frame. Clips of different takes move differently.
    Pose (*path)(const studio::Camera& camera, float frame, int take) = nullptr;
    Subject subject = Subject::Moving;
    float shutter = 0;  ///< The share of a frame for which it is open.
    float covered = 0;
    studio::Lighting lighting = {};

    studio::Print PrintAt(const cv::Mat1b& picture, const studio::Camera& camera, int frame, int take) const;
};

/// Handheld drift comes first.
std::span<const Condition> Conditions();

}  // namespace arshow::bench
