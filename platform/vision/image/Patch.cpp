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

bool IsDrawn(cv::Vec2d blur) { return cv::norm(blur, cv::NORM_INF) >= Patch::kShortestBlur; }

/// The mean of the tiles along a line through `corner`, no more than a pixel apart and between pixels, so
/// that a blur of any length and direction is drawn as it is.
Tile Smeared(const cv::Mat1f& canvas, cv::Point corner, cv::Vec2d line) {
    if (!IsDrawn(line)) return Tile::Copy(canvas, corner);
    const int taps = static_cast<int>(std::ceil(cv::norm(line, cv::NORM_INF)));
    const cv::Vec2d first = cv::Vec2d(corner.x, corner.y) - line * (0.5 - 0.5 / taps);
    Tile tile = Tile::Interpolate(canvas, first);
    for (int tap = 1; tap < taps; ++tap)
        tile.Add(Tile::Interpolate(canvas, first + line * (tap / double(taps))), 1);
    tile.Scale(1.0f / taps);
    return tile;
}

}  // namespace

Patch::Place::Place(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around)
    : corner(cvRound(around[0]) - kSide / 2, cvRound(around[1]) - kSide / 2) {
    const cv::Vec2d centre = cv::Vec2d(corner.x, corner.y) + cv::Vec2d::all((kSide - 1) / 2.0);
    // Over so few pixels the perspective is as good as affine.
    const cv::Matx22d fullSlope = Slope(toTarget, centre);
    level = target.LevelFor(cv::norm(fullSlope) / std::numbers::sqrt2);
    slope = fullSlope * (1.0 / (1 << level));
    middle = Apply(Pyramid::ToLevel(level), Apply(toTarget, centre));
}

bool Patch::Place::Fits(const Pyramid& target, cv::Vec2d blur) const {
    if (!(cv::norm(blur) <= kLongestBlur)) return false;
    const cv::Vec2d reach =
        (cv::Vec2d(std::abs(blur[0]), std::abs(blur[1])) * 0.5 + cv::Vec2d::all(kSide)) / 2;
    const cv::Vec2d extent = cv::Matx22d(std::abs(slope(0, 0)), std::abs(slope(0, 1)), std::abs(slope(1, 0)),
                                         std::abs(slope(1, 1))) *
                             reach;
    return IsInside(target[level], middle - extent) && IsInside(target[level], middle + extent);
}

void Patch::Place::Paint(const Pyramid& target, cv::Point margin, cv::Mat1f& canvas) const {
    const cv::Vec2d toOrigin = cv::Vec2d(margin.x, margin.y) + cv::Vec2d::all((kSide - 1) / 2.0);
    Resample(target[level], middle - slope * toOrigin, slope, canvas);
}

namespace {

/// Takes out the lighting of a patch's pixels and scales them to length one; returns their standard
/// deviation.
float Normalise(Tile& pixels) {
    pixels.RemoveLighting();
    const float length = std::sqrt(pixels.Dot(pixels));
    pixels.Scale(1 / length);
    return length / Tile::kSide;
}

constexpr float kBlank = 0.3f;  // The least standard deviation of a patch that shows anything.

/// Where the patch begins on a canvas with room for any blur.
constexpr int kRoom = (Patch::kLargestCanvas - Patch::kSide) / 2;
const cv::Point kCanvasMargin(kRoom, kRoom);

}  // namespace

std::optional<Patch> Patch::Draw(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around,
                                 cv::Vec2d blur) {
    const Place place(target, toTarget, around);
    if (!place.Fits(target, blur)) return {};

    // The canvas has a margin for the blur, one more pixel for the slopes, and one to draw a blur between
    // pixels.
    const int more = IsDrawn(blur) ? 2 : 1;
    const cv::Point margin(cvRound(std::abs(blur[0]) / 2) + more, cvRound(std::abs(blur[1]) / 2) + more);
    float storage[kLargestCanvas * kLargestCanvas];
    cv::Mat1f canvas(kSide + 2 * margin.y, cv::alignSize(kSide + 2 * margin.x, 4), storage);
    place.Paint(target, margin, canvas);

    return Drawn(canvas, margin, place.corner, blur);
}

std::optional<Patch> Patch::Drawn(const cv::Mat1f& canvas, cv::Point margin, cv::Point corner,
                                  cv::Vec2d blur) {
    Patch patch;
    patch.corner = corner;
    patch.pixels = Smeared(canvas, margin, blur);
    patch.contrast = Normalise(patch.pixels);
    if (!(patch.contrast >= kBlank)) return {};
    const float length = patch.contrast * kSide;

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

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the target is painted over all of the storage.
Patch::Canvas::Canvas(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around)
    : target(target), place(target, toTarget, around) {
    cv::Mat1f canvas(kLargestCanvas, kLargestCanvas, storage.data());
    place.Paint(target, kCanvasMargin, canvas);
}

std::optional<Patch> Patch::Canvas::Draw(cv::Vec2d blur) const {
    if (!place.Fits(target, blur)) return {};
    return Drawn(Shown(), kCanvasMargin, place.corner, blur);
}

std::optional<Tile> Patch::Canvas::Look(cv::Vec2d blur) const {
    if (!place.Fits(target, blur)) return {};
    Tile pixels = Smeared(Shown(), kCanvasMargin, blur);
    if (!(Normalise(pixels) >= kBlank)) return {};
    return pixels;
}

cv::Mat1f Patch::Canvas::Shown() const {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the matrix is only read.
    return {kLargestCanvas, kLargestCanvas, const_cast<float*>(storage.data())};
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

std::optional<Tile> Patch::Seen(const cv::Mat1b& level, cv::Vec2d shift) const {
    const cv::Vec2d at = cv::Vec2d(corner.x, corner.y) + shift;
    if (!IsInside(level, at) || !IsInside(level, at + cv::Vec2d::all(kSide - 1))) return {};
    Tile seen = Tile::Interpolate(level, at);
    seen.RemoveLighting();
    seen.Scale(1 / std::sqrt(seen.Dot(seen) + 1));
    return seen;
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
