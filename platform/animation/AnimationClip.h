#pragma once

#include "scene/Component.h"

namespace arshow {

enum class Interpolation { Linear, Step, Smooth, CubicSpline };
inline auto EnumNames(Interpolation) { return std::array{"Linear", "Step", "Smooth", "CubicSpline"}; }

/// The keyframes of one property of one object.
struct AnimationTrack {
    /// From the object that plays the clip; empty for that object itself.
    std::string path;
    /// "position", "rotation" (a quaternion), "eulerAngles", "scale", "active", or a field, as in
    /// "Image.color".
    std::string property;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    /// The same number of floats for each time.
    std::vector<float> values;
};

/// In a template: {"name", "loop", "tracks": [{"path", "property", "interpolation", "times", "values"}]} with
/// one number, array or colour for each time; or "file.glb#name" for an animation of a model.
class AnimationClip final : public Resource {
public:
    float Length() const;

    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

}  // namespace arshow
