#pragma once

#include <span>

#include "scene/Component.h"

namespace arshow {

/// Smooth passes through the keys without corners or overshoot. CubicSpline has three values for each time:
/// the slope coming in, the value, and the slope going out.
enum class Interpolation { Linear, Step, Smooth, CubicSpline };
inline auto EnumNames(Interpolation) { return std::array{"Linear", "Step", "Smooth", "CubicSpline"}; }

/// The keyframes of one property of one object.
struct AnimationTrack {
    /// How many floats one value has.
    std::size_t Width() const;
    /// Throws unless there are keys, in order of time, with a value for each.
    void Check() const;
    /// The value at a time; before the first key and after the last, that key's.
    void Sample(float time, std::vector<float>& value) const;

    /// From the object that plays the clip; empty for that object itself.
    std::string path;
    /// "position", "rotation" (a quaternion: x, y, z, w), "eulerAngles", "scale", "active", or a field, as in
    /// "Image.color", which drives every component of that type on the object.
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

/// Moves a value a share of the way to another. Rotations take the shorter way round.
void BlendValue(std::string_view property, std::span<float> value, std::span<const float> to, float share);

/// Empty when none has that name.
Shared<AnimationClip> FindClip(std::span<const Shared<AnimationClip>> clips, std::string_view name);

Shared<AnimationClip> ReadClip(const Json& value, TemplateReader& reader);

}  // namespace arshow
