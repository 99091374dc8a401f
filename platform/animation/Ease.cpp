/*
 * Maps a share of time to a share of the way for each easing curve. The basic curves are written
 * in their "in" form, and Out and InOut derive the others by mirroring them. Eased picks the curve
 * and pins both ends.
 */
#include "animation/Ease.h"

#include <cmath>
#include <numbers>

namespace arshow {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes a value overshoot by a tenth of its way.
constexpr float kOvershoot = 1.70158f;

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Dips below 0 first, to about -0.1 near t = 0.42, and turns positive after about 0.63.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// Runs the curve backwards and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    // Time is scaled so that the first fall lasts 1 and the hops last 1, 0.5 and 0.25, 2.75 in
    // all. Each pass moves the origin to the top of the next hop, one and a half half-hops on. At
    // t = 0.5, 1.375 becomes -0.125 with halfHop 0.5, which gives 0.765625.
    float sinceTop = t * 2.75f;
    float halfHop = 1;
    while (sinceTop > halfHop && halfHop > 0.125f) {
        sinceTop -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + sinceTop * sinceTop;
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    // Needed for an exact end: Elastic itself gives about 1.0005 at 1.
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InSine:
            return Sine(time);
        case Ease::OutSine:
            return Out(Sine, time);
        case Ease::InOutSine:
            return InOut(Sine, time);
        case Ease::InQuad:
            return Quad(time);
        case Ease::OutQuad:
            return Out(Quad, time);
        case Ease::InOutQuad:
            return InOut(Quad, time);
        case Ease::InCubic:
            return Cubic(time);
        case Ease::OutCubic:
            return Out(Cubic, time);
        case Ease::InOutCubic:
            return InOut(Cubic, time);
        case Ease::InBack:
            return Back(time);
        case Ease::OutBack:
            return Out(Back, time);
        case Ease::InOutBack:
            return InOut(Back, time);
        case Ease::OutElastic:
            return Elastic(time);
        case Ease::OutBounce:
            return Bounce(time);
    }
    return time;
}

}  // namespace arshow
