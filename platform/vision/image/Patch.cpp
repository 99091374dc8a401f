#include "vision/image/Patch.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include "vision/image/Placement.h"

namespace arshow {
namespace {

using Pixels = Patch::Pixels;
using Lanes = cv::v_float32x4;
constexpr int kSide = Patch::kSide;
constexpr int kArea = kSide * kSide;
constexpr int kLanes = 4;
static_assert(kSide == 3 * kLanes);

/// The dot product with a square of values whose rows lie `stride` apart.
float Dot(const Pixels& pixels, const float* values, std::size_t stride = kSide) {
    Lanes left = cv::v_setzero_f32(), middle = left, right = left;
    for (const float* row = pixels.data(); row != pixels.data() + kArea; row += kSide, values += stride) {
        left = cv::v_muladd(cv::v_load(row), cv::v_load(values), left);
        middle = cv::v_muladd(cv::v_load(row + kLanes), cv::v_load(values + kLanes), middle);
        right = cv::v_muladd(cv::v_load(row + 2 * kLanes), cv::v_load(values + 2 * kLanes), right);
    }
    return cv::v_reduce_sum(left + middle + right);
}

float Dot(const Pixels& a, const Pixels& b) { return Dot(a, b.data()); }

/// Takes out the part that lies along `unit`.
void Remove(Pixels& pixels, const Pixels& unit) {
    const float part = Dot(pixels, unit);
    for (int i = 0; i < kArea; ++i) pixels[i] -= part * unit[i];
}

/// Takes out the brightness and its even slope.
void RemoveLighting(Pixels& pixels) {
    static const auto kLighting = [] {
        std::array<Pixels, 3> shapes;
        const float unit = std::sqrt(12.0f / (kArea * (kArea - 1)));
        for (int i = 0; i < kArea; ++i) {
            shapes[0][i] = 1.0f / kSide;
            shapes[1][i] = unit * (i % kSide - (kSide - 1) / 2.0f);
            shapes[2][i] = unit * (i / kSide - (kSide - 1) / 2.0f);
        }
        return shapes;
    }();
    for (const Pixels& shape : kLighting) Remove(pixels, shape);
}

/// Whether there are pixels on all sides of a position.
bool IsInside(const cv::Mat1b& picture, cv::Vec2d at) {
    constexpr double kRounding = 0.01;
    return at[0] >= kRounding && at[1] >= kRounding && at[0] < picture.cols - 1 - kRounding &&
           at[1] < picture.rows - 1 - kRounding;
}

float Sample(const cv::Mat1b& picture, float x, float y) {
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const std::uint8_t *upper = picture[row] + column, *lower = upper + picture.step[0];
    const float top = upper[0] + (x - column) * (upper[1] - upper[0]);
    const float bottom = lower[0] + (x - column) * (lower[1] - lower[0]);
    return top + (y - row) * (bottom - top);
}

/// The square of a picture whose top left pixel lies at `corner`.
Pixels Cut(const cv::Mat1b& picture, cv::Vec2d corner) {
    const int column = static_cast<int>(corner[0]), row = static_cast<int>(corner[1]);
    const Lanes across = cv::v_setall_f32(corner[0] - column), down = cv::v_setall_f32(corner[1] - row);
    const auto load = [](const std::uint8_t* at) { return cv::v_cvt_f32(cv::v_reinterpret_as_s32(cv::v_load_expand_q(at))); };
    const auto mix = [](Lanes from, Lanes to, Lanes share) { return cv::v_muladd(to - from, share, from); };
    Pixels pixels;
    for (int x = 0; x < kSide; x += kLanes) {
        const auto between = [&](int y) {
            const std::uint8_t* at = picture[row + y] + column + x;
            return mix(load(at), load(at + 1), across);
        };
        Lanes upper = between(0);
        for (int y = 0; y < kSide; ++y) {
            const Lanes lower = between(y + 1);
            cv::v_store(&pixels[y * kSide + x], mix(upper, lower, down));
            upper = lower;
        }
    }
    return pixels;
}

}  // namespace

std::optional<Patch> Patch::Draw(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around) {
    Patch patch;
    patch.corner = {cvRound(around[0]) - kSide / 2, cvRound(around[1]) - kSide / 2};

    // Over so few pixels the perspective is as good as affine.
    const cv::Matx22d fullSlope = Slope(toTarget, patch.Middle());
    const int level = target.LevelFor(cv::norm(fullSlope) / std::sqrt(2));
    const cv::Mat1b& source = target[level];
    const cv::Matx22d slope = fullSlope * (1.0 / (1 << level));
    const cv::Vec2d middle = Apply(Pyramid::ToLevel(level), Apply(toTarget, patch.Middle()));
    constexpr int kFramed = kSide + 2;
    constexpr double kReach = (kFramed - 1) / 2.0;
    const cv::Vec2d extent(kReach * (std::abs(slope(0, 0)) + std::abs(slope(0, 1))),
                           kReach * (std::abs(slope(1, 0)) + std::abs(slope(1, 1))));
    if (!IsInside(source, middle - extent) || !IsInside(source, middle + extent)) return {};

    float framed[kFramed][kFramed];
    const cv::Vec2f step(slope(0, 0), slope(1, 0));
    for (int y = 0; y < kFramed; ++y) {
        const cv::Vec2f start = middle + slope * cv::Vec2d(-kReach, y - kReach);
        for (int x = 0; x < kFramed; ++x) framed[y][x] = Sample(source, start[0] + x * step[0], start[1] + x * step[1]);
    }
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            patch.pixels[y * kSide + x] = framed[y + 1][x + 1];
            patch.slopeX[y * kSide + x] = (framed[y + 1][x + 2] - framed[y + 1][x]) / 2;
            patch.slopeY[y * kSide + x] = (framed[y + 2][x + 1] - framed[y][x + 1]) / 2;
        }
    }

    constexpr float kBlank = 0.3f;
    RemoveLighting(patch.pixels);
    const float length = std::sqrt(Dot(patch.pixels, patch.pixels));
    patch.contrast = length / kSide;
    if (patch.contrast < kBlank) return {};
    for (Pixels* values : {&patch.pixels, &patch.slopeX, &patch.slopeY}) {
        for (float& value : *values) value *= 1 / length;
    }
    for (Pixels* slopes : {&patch.slopeX, &patch.slopeY}) {
        RemoveLighting(*slopes);
        Remove(*slopes, patch.pixels);
    }
    return patch;
}

cv::Mat1f Patch::Correlations(const cv::Mat1b& level, cv::Point shift, int radius) const {
    cv::Mat1f correlations(2 * radius + 1, 2 * radius + 1, 0.0f);
    const cv::Rect wanted(corner + shift - cv::Point(radius, radius), cv::Size(kSide + 2 * radius, kSide + 2 * radius));
    const cv::Rect area = wanted & cv::Rect({}, level.size());
    if (area.width < kSide || area.height < kSide) return correlations;

    cv::Mat1f values;
    cv::Mat1d sums, squares;
    level(area).convertTo(values, CV_32F);
    cv::integral(level(area), sums, squares, CV_64F, CV_64F);
    for (int y = 0; y + kSide <= area.height; ++y) {
        float* row = correlations[area.y - wanted.y + y] + area.x - wanted.x;
        for (int x = 0; x + kSide <= area.width; ++x) {
            const auto total = [&](const cv::Mat1d& of) {
                return of(y + kSide, x + kSide) - of(y + kSide, x) - of(y, x + kSide) + of(y, x);
            };
            const float energy = total(squares) - total(sums) * total(sums) * (1.0 / kArea);
            row[x] = Dot(pixels, &values(y, x), values.cols) / std::sqrt(energy + kArea);
        }
    }
    return correlations;
}

std::optional<Patch::Match> Patch::Settle(const cv::Mat1b& level, cv::Point start) const {
    constexpr int kMostSteps = 5;
    constexpr double kSettled = 0.15, kFarthest = 3;
    const double cross = Dot(slopeX, slopeY);
    const cv::Matx22d sharpness(Dot(slopeX, slopeX), cross, cross, Dot(slopeY, slopeY));
    // The damping keeps a patch from sliding along an edge.
    const cv::Matx22d softness = (sharpness + cv::Matx22d::eye() * (0.01 * cv::trace(sharpness))).inv();

    const cv::Vec2d first(start.x, start.y);
    cv::Vec2d shift = first;
    for (int step = 0; step < kMostSteps; ++step) {
        const cv::Vec2d at = cv::Vec2d(corner.x, corner.y) + shift;
        if (!IsInside(level, at) || !IsInside(level, at + cv::Vec2d::all(kSide - 1))) return {};
        Pixels seen = Cut(level, at);
        RemoveLighting(seen);
        const double gain = Dot(seen, pixels), energy = Dot(seen, seen);
        if (gain < 1) return {};
        cv::Vec2d move = softness * cv::Vec2d(Dot(seen, slopeX), Dot(seen, slopeY)) / -gain;
        const double distance = cv::norm(move);
        shift += move / std::max(1.0, distance);
        if (cv::norm(shift - first) > kFarthest) return {};
        if (distance > kSettled) continue;

        // Neighbouring pixels err together, so they count as far fewer than they are.
        constexpr double kIndependentPixels = kArea / 4.0, kLeastError = 0.04;
        const double noise = (std::max(0.0, energy - gain * gain) + 1) / kIndependentPixels;
        const cv::Matx22d certainty = sharpness * (gain * gain / noise);
        return Match{shift, certainty * (cv::Matx22d::eye() + certainty * (kLeastError * kLeastError)).inv(),
                     gain / std::sqrt(energy)};
    }
    return {};
}

}  // namespace arshow
