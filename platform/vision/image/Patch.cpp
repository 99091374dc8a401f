#include "vision/image/Patch.h"

#include <numbers>
#include <opencv2/imgproc.hpp>

#include "vision/image/Placement.h"

namespace arshow::targets {
namespace {

constexpr int kArea = Tile::kArea;

/// Whether there are pixels on all sides of a position.
bool IsInside(const cv::Mat1b& picture, cv::Vec2d at) {
    constexpr double kRounding = 0.01;
    return at[0] >= 0 && at[1] >= 0 && at[0] < picture.cols - 1 - kRounding &&
           at[1] < picture.rows - 1 - kRounding;
}

/// The mean of the tiles along a line through `corner`.
Tile Smeared(const cv::Mat1f& canvas, cv::Point corner, cv::Vec2d line) {
    Tile tile = Tile::Copy(canvas, corner);
    const int reach = cvRound(cv::norm(line, cv::NORM_INF) / 2 - 0.25);
    for (int step = 1; step <= reach; ++step) {
        const cv::Point offset(cv::Vec2i(line * (step / (2 * reach + 1.0))));
        tile.Add(Tile::Copy(canvas, corner + offset), 1);
        tile.Add(Tile::Copy(canvas, corner - offset), 1);
    }
    if (reach > 0) tile.Scale(1 / (2 * reach + 1.0f));
    return tile;
}

}  // namespace

std::optional<Patch> Patch::Draw(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around,
                                 cv::Vec2d blur) {
    if (!(cv::norm(blur) <= kLongestBlur)) return {};
    Patch patch;
    patch.corner = {cvRound(around[0]) - kSide / 2, cvRound(around[1]) - kSide / 2};

    // Over so few pixels the perspective is as good as affine.
    const cv::Matx22d fullSlope = Slope(toTarget, patch.Middle());
    const int level = target.LevelFor(cv::norm(fullSlope) / std::numbers::sqrt2);
    const cv::Matx22d slope = fullSlope * (1.0 / (1 << level));
    const cv::Vec2d middle = Apply(Pyramid::ToLevel(level), Apply(toTarget, patch.Middle()));
    const cv::Vec2d reach =
        (cv::Vec2d(std::abs(blur[0]), std::abs(blur[1])) * 0.5 + cv::Vec2d::all(kSide)) / 2;
    const cv::Vec2d extent = cv::Matx22d(std::abs(slope(0, 0)), std::abs(slope(0, 1)), std::abs(slope(1, 0)),
                                         std::abs(slope(1, 1))) *
                             reach;
    if (!IsInside(target[level], middle - extent) || !IsInside(target[level], middle + extent)) return {};

    // The canvas has a margin for the blur, and one more pixel for the slopes.
    const cv::Point margin(cvRound(std::abs(blur[0]) / 2) + 1, cvRound(std::abs(blur[1]) / 2) + 1);
    constexpr int kLargestCanvas = kSide + kLongestBlur + 2;
    static_assert(kLargestCanvas % 4 == 0);
    float storage[kLargestCanvas * kLargestCanvas];
    cv::Mat1f canvas(kSide + 2 * margin.y, cv::alignSize(kSide + 2 * margin.x, 4), storage);
    const cv::Vec2d toOrigin = cv::Vec2d(margin.x, margin.y) + cv::Vec2d::all((kSide - 1) / 2.0);
    Resample(target[level], middle - slope * toOrigin, slope, canvas);

    constexpr float kBlank = 0.3f;
    patch.pixels = Smeared(canvas, margin, blur);
    patch.pixels.RemoveLighting();
    const float length = std::sqrt(patch.pixels.Dot(patch.pixels));
    patch.contrast = length / kSide;
    if (patch.contrast < kBlank) return {};
    patch.pixels.Scale(1 / length);

    const auto slopeAlong = [&](cv::Point step) {
        Tile tile = Smeared(canvas, margin + step, blur);
        tile.Add(Smeared(canvas, margin - step, blur), -1);
        tile.Scale(0.5f / length);
        tile.RemoveLighting();
        tile.Remove(patch.pixels);
        return tile;
    };
    patch.slopeX = slopeAlong({1, 0});
    patch.slopeY = slopeAlong({0, 1});
    const double cross = patch.slopeX.Dot(patch.slopeY);
    patch.sharpness = {patch.slopeX.Dot(patch.slopeX), cross, cross, patch.slopeY.Dot(patch.slopeY)};
    if (cv::trace(patch.sharpness) <= 0) return {};
    return patch;
}

cv::Rect Patch::Room(cv::Size picture) {
    constexpr int kMargin = kSide / 2 + 2;
    return {kMargin, kMargin, picture.width - 2 * kMargin, picture.height - 2 * kMargin};
}

cv::Mat1f Patch::Correlations(const cv::Mat1b& level, int radius) const {
    cv::Mat1f correlations(2 * radius + 1, 2 * radius + 1, 0.0f);
    const cv::Rect wanted(corner - cv::Point(radius, radius),
                          cv::Size(kSide + 2 * radius, kSide + 2 * radius));
    const cv::Rect area = wanted & cv::Rect({}, level.size());
    if (area.width < kSide || area.height < kSide) return correlations;

    // The area is small, so its values and sums are made here rather than by calls that suit large pictures.
    cv::Mat1f values(area.size());
    cv::Mat1i sums(area.height + 1, area.width + 1, 0), squares(sums.size(), 0);
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* seen = level[area.y + y] + area.x;
        int sum = 0, square = 0;
        for (int x = 0; x < area.width; ++x) {
            values(y, x) = seen[x];
            sum += seen[x];
            square += seen[x] * seen[x];
            sums(y + 1, x + 1) = sums(y, x + 1) + sum;
            squares(y + 1, x + 1) = squares(y, x + 1) + square;
        }
    }
    for (int y = 0; y + kSide <= area.height; ++y) {
        float* row = correlations[area.y - wanted.y + y] + area.x - wanted.x;
        for (int x = 0; x + kSide <= area.width; ++x) {
            const auto total = [&](const cv::Mat1i& of) {
                return double(of(y + kSide, x + kSide) - of(y + kSide, x) - of(y, x + kSide) + of(y, x));
            };
            const float energy = total(squares) - total(sums) * total(sums) * (1.0 / kArea);
            row[x] = pixels.Dot(&values(y, x), values.cols) / std::sqrt(energy + kArea);
        }
    }
    return correlations;
}

std::optional<Patch::Match> Patch::Settle(const cv::Mat1b& level, cv::Point start) const {
    constexpr int kMostSteps = 5;
    constexpr double kSettled = 0.15, kFarthest = 3;
    constexpr double kDamping = 0.01;  // Of the sharpness.
    // The damping keeps a patch from sliding along an edge.
    const cv::Matx22d softness = (sharpness + cv::Matx22d::eye() * (kDamping * cv::trace(sharpness))).inv();

    const cv::Vec2d first(start.x, start.y);
    cv::Vec2d shift = first;
    for (int step = 0; step < kMostSteps; ++step) {
        const cv::Vec2d at = cv::Vec2d(corner.x, corner.y) + shift;
        if (!IsInside(level, at) || !IsInside(level, at + cv::Vec2d::all(kSide - 1))) return {};
        Tile seen = Tile::Interpolate(level, at);
        seen.RemoveLighting();
        const double gain = seen.Dot(pixels), energy = seen.Dot(seen);
        if (gain < 1) return {};
        cv::Vec2d move = softness * cv::Vec2d(seen.Dot(slopeX), seen.Dot(slopeY)) / -gain;
        const double distance = cv::norm(move);
        shift += move / std::max(1.0, distance);
        if (cv::norm(shift - first) > kFarthest) return {};
        if (distance > kSettled) continue;

        // Neighbouring pixels err together, so they count as far fewer than they are.
        constexpr double kIndependentPixels = kArea / 4.0, kLeastError = 0.04;
        const double noise = (std::max(0.0, energy - gain * gain) + 1) / kIndependentPixels;
        const cv::Matx22d certainty = sharpness * (gain * gain / noise);
        return Match{shift, certainty * (cv::Matx22d::eye() + certainty * (kLeastError * kLeastError)).inv(),
                     gain / std::sqrt(energy), gain / kSide};
    }
    return {};
}

}  // namespace arshow::targets
