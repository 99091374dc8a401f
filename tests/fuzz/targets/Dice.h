#pragma once

#include <cmath>
#include <iterator>
#include <random>

namespace arshow::fuzz {

/// Chance that repeats for the same seed.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    std::size_t Below(std::size_t count) { return engine() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    /// Of a list that is not empty.
    auto& Pick(auto& list) { return *std::next(std::begin(list), Below(std::size(list))); }

    /// A number at the edge of what some type or some sum can hold.
    double Hostile() {
        static constexpr double kEdges[] = {
            0,    1,    2,          3,          0.5,   0.999, 31,    32,    90,        180,
            255,  256,  4096,       65536,      1e5,   1e6,   1e9,   1e12,  1e19,      3.4e38,
            1e-4, 1e-9, 2147483647, 2147483648, 1e-20, 1e-38, 1e-45, 1e300, 4294967295};
        const double edge = Pick(kEdges);
        return OneIn(3) ? -edge : edge;
    }

    float HostileFloat() {
        const double number = Hostile();
        return std::abs(number) <= std::numeric_limits<float>::max() ? float(number) : std::nanf("");
    }

private:
    std::mt19937 engine;
};

}  // namespace arshow::fuzz
