/*
 * Works out the value of a keyframe track at a moment in time and blends such values. Sample
 * copies the key at or before the time, then moves that copy towards the next key, through
 * BlendValue for linear tracks or SampleCurve for curved ones. Values lie in one flat row of
 * floats whose width follows from the counts, so Check has to hold before a track is sampled.
 */
#include "animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace arshow {
namespace {

std::size_t ValuesPerKey(const AnimationTrack& track) {
    return track.interpolation == Interpolation::CubicSpline ? 3 : 1;
}

std::span<const float> ValueAt(const AnimationTrack& track, std::size_t key) {
    const std::size_t width = track.Width();
    const std::size_t perKey = ValuesPerKey(track);
    // The halved count is rounded down: 0 for one entry per key, 1 for the three of a cubic
    // spline, which is the middle one. With width 3, key 2 of a spline starts at (2 * 3 + 1) * 3 =
    // 21.
    return std::span(track.values).subspan((key * perKey + perKey / 2) * width, width);
}

/// Level at the ends and wherever the values turn round, so that the curve stays between its keys.
float SmoothSlope(const AnimationTrack& track, std::size_t key, std::size_t part) {
    if (key == 0 || key + 1 == track.times.size()) return 0;
    const auto slopeAfter = [&](std::size_t from) {
        const float span = track.times[from + 1] - track.times[from];
        // Check lets two keys share a time, and such a pair counts as level instead of dividing by
        // zero.
        return span > 0 ? (ValueAt(track, from + 1)[part] - ValueAt(track, from)[part]) / span : 0;
    };
    const float before = slopeAfter(key - 1);
    const float after = slopeAfter(key);
    // The harmonic mean stays near the gentler side: slopes 1 and 3 give 1.5. Slopes of opposite
    // sign, or a level one, give 0, which also keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void SampleCurve(const AnimationTrack& track, std::size_t key, float t, std::span<float> value) {
    const float span = track.times[key + 1] - track.times[key];
    const std::size_t width = value.size();
    const bool smooth = track.interpolation == Interpolation::Smooth;
    for (std::size_t part = 0; part < width; ++part) {
        const float out = smooth ? SmoothSlope(track, key, part) : track.values[(key * 3 + 2) * width + part];
        const float in =
            smooth ? SmoothSlope(track, key + 1, part) : track.values[(key * 3 + 3) * width + part];
        const float rise = ValueAt(track, key + 1)[part] - value[part];
        // Value still holds the starting key here, and this adds the way gone from it. Slopes are
        // per second, hence the factor span. At t = 1 exactly rise is added; with level slopes, a
        // rise of 4 has gone 0.625 at t = 0.25.
        value[part] += rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (out * (1 - t) - in * t);
    }
}

Quaternion RotationOf(std::span<const float> value) {
    // The constructor takes w first, whereas tracks store it last. Slerp needs unit length, which
    // the stored floats need not have.
    return glm::normalize(Quaternion(value[3], value[0], value[1], value[2]));
}

}  // namespace

std::size_t AnimationTrack::Width() const {
    return times.empty() ? 0 : values.size() / (times.size() * ValuesPerKey(*this));
}

void AnimationTrack::Check() const {
    // Width rounds down, so multiplying back exposes leftovers: 7 floats for 2 linear keys give
    // width 3, and 6 is not 7.
    if (Width() == 0 || Width() * times.size() * ValuesPerKey(*this) != values.size()) {
        throw Error(R"(The track of "{}" on "{}" needs one value for each of its times)", property, path);
    }
    if (!std::ranges::is_sorted(times)) {
        throw Error(R"(The times of the track of "{}" on "{}" are out of order)", property, path);
    }
}

void AnimationTrack::Sample(float time, std::vector<float>& value) const {
    // Finds the first key later than the time. For times 0, 1, 1, 2 and time 1 that is index 3, so
    // the second of the twin keys applies, and the division below always has a positive span.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    const std::size_t key = next == 0 ? 0 : next - 1;
    const std::span<const float> from = ValueAt(*this, key);
    value.assign(from.begin(), from.end());
    if (next == 0 || next == times.size() || interpolation == Interpolation::Step) return;

    const float share = (time - times[key]) / (times[next] - times[key]);
    if (interpolation == Interpolation::Linear) {
        BlendValue(property, value, ValueAt(*this, next), share);
    } else {
        SampleCurve(*this, key, share, value);
    }
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        if (!track.times.empty()) length = std::max(length, track.times.back());
    }
    return length;
}

void BlendValue(std::string_view property, std::span<float> value, std::span<const float> to, float share) {
    if (property == "rotation") {
        const Quaternion mixed = glm::slerp(RotationOf(value), RotationOf(to), share);
        std::ranges::copy(std::array{mixed.x, mixed.y, mixed.z, mixed.w}, value.begin());
    } else if (property != "active") {
        // An "active" value reaches neither branch and keeps its starting key, so it switches at
        // keys and is never a fraction.
        for (std::size_t part = 0; part < std::min(value.size(), to.size()); ++part) {
            value[part] = std::lerp(value[part], to[part], share);
        }
    }
}

Shared<AnimationClip> FindClip(std::span<const Shared<AnimationClip>> clips, std::string_view name) {
    // Empty entries are skipped, and the first of several clips with the same name wins.
    const auto found =
        std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace arshow
