#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "core/Math.h"

namespace arshow {

/// Chance that falls the same way on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}

    /// A seed for other dice.
    std::uint32_t Seed() { return engine(); }
    float Between(float low, float high) { return low + (high - low) * (engine() >> 8) / float(1 << 24); }
    Vector2 Within(Rect area) { return {Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)}; }
    bool Chance(float share) { return Between(0, 1) < share; }
    const auto& Pick(const auto& choices) { return choices[engine() % std::size(choices)]; }

    /// The colour, lighter or darker by up to `share`.
    Color Vary(Color color, float share) {
        const float factor = Between(1 - share, 1 + share);
        return {color.r * factor, color.g * factor, color.b * factor};
    }

private:
    std::mt19937 engine;
};

}  // namespace arshow
