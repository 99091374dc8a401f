#include "vision/image/TargetModel.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "core/Error.h"
#include "vision/features/FeatureDetection.h"
#include "vision/image/Patch.h"
#include "vision/image/Placement.h"

namespace arshow::targets {
namespace {

constexpr double kFewestPixels = 256 * 256;
constexpr double kMostPixels = 1024 * 1024;

/// Lays the picture on white paper, or on dark if that would hide it.
cv::Mat1b Printed(const Picture& picture) {
    cv::Mat1b grey = GreyOf(picture);
    if (picture.format != PixelFormat::Rgba) return grey;
    cv::Mat1b alpha;
    cv::extractChannel(cv::Mat(picture.pixels).reshape(4, picture.size.y), alpha, 3);
    const int paper = cv::mean(grey, alpha)[0] > 220 ? 64 : 255;
    std::transform(grey.begin(), grey.end(), alpha.begin(), grey.begin(),
                   [&](int ink, int cover) { return (ink * cover + paper * (255 - cover)) / 255; });
    return grey;
}

cv::Mat1b AtWorkingSize(const Picture& picture) {
    if (picture.pixels.empty()) throw Error("The picture is empty");
    const cv::Mat1b grey = Printed(picture);
    return Resized(grey, WithArea(grey.size(), std::clamp<double>(grey.total(), kFewestPixels, kMostPixels)));
}

/// The variance of the gradient around each pixel, in the directions where it is least and greatest.
std::pair<cv::Mat1f, cv::Mat1f> GradientVariances(const cv::Mat1b& level) {
    cv::Mat1f dx, dy;
    cv::Sobel(level, dx, CV_32F, 1, 0, 3, 1.0 / 8);
    cv::Sobel(level, dy, CV_32F, 0, 1, 3, 1.0 / 8);
    // All in place: each of these takes megabytes.
    cv::Mat1f xx = dx.mul(dx), yy = dy.mul(dy), xy = dx.mul(dy);
    for (cv::Mat1f values : {dx, dy, xx, yy, xy})
        cv::blur(values, values, {Patch::kSide - 3, Patch::kSide - 3});
    for (int at = 0; at < static_cast<int>(level.total()); ++at) {
        const float alongX = xx(at) - dx(at) * dx(at), alongY = yy(at) - dy(at) * dy(at);
        const float spread = glm::length(Vector2((alongX - alongY) / 2, xy(at) - dx(at) * dy(at)));
        xx(at) = (alongX + alongY) / 2 - spread;
        yy(at) = (alongX + alongY) / 2 + spread;
    }
    return {xx, yy};
}

struct Spot {
    cv::Point at;
    float strength;
};

/// The best spot of each small cell that has any detail, strongest first. Corners count more than edges.
std::vector<Spot> StrongSpots(const cv::Mat1b& level) {
    constexpr float kFaintest = 0.1f;
    constexpr double kEdgeWorth = 0.1;  // Of a corner.
    const auto [least, greatest] = GradientVariances(level);
    const cv::Mat1f strength = least + kEdgeWorth * greatest;
    const cv::Rect inner = Patch::Room(level.size());
    constexpr int kCellsAcross = 64, kSmallestCell = 5;
    const int cell = std::max(kSmallestCell, cvRound(std::sqrt(level.total()) / kCellsAcross));
    std::vector<Spot> spots;
    for (int y = inner.y; y < inner.br().y; y += cell) {
        for (int x = inner.x; x < inner.br().x; x += cell) {
            double best = 0;
            cv::Point at;
            cv::minMaxLoc(strength(cv::Rect(x, y, cell, cell) & inner), nullptr, &best, nullptr, &at);
            if (best > kFaintest) spots.push_back({at + cv::Point(x, y), static_cast<float>(best)});
        }
    }
    std::ranges::stable_sort(spots, std::greater(), &Spot::strength);
    return spots;
}

/// Takes the spots in rounds, in each the strongest that keep an ever smaller distance from those taken.
std::vector<cv::Point> SpreadOut(const std::vector<Spot>& spots, cv::Size size) {
    std::vector<cv::Point> taken;
    // From a third of the picture's side, by a fifth each round, down to a few pixels.
    constexpr int kFirstShare = 3, kClosest = 3;
    for (int distance = cvRound(std::sqrt(size.area()) / kFirstShare); distance >= kClosest;
         distance = distance * 4 / 5) {
        cv::Mat1b near(size, 0);
        for (const cv::Point at : taken) cv::circle(near, at, distance, 1, cv::FILLED);
        for (const Spot& spot : spots) {
            if (near(spot.at)) continue;
            taken.push_back(spot.at);
            cv::circle(near, spot.at, distance, 1, cv::FILLED);
        }
    }
    return taken;
}

/// Whether enough of the picture varies in every direction. Plain areas, gradients and stripes do not.
bool HasDetail(const Pyramid& pixels) {
    constexpr float kFaintestCorner = 1;
    constexpr double kCornerOverEdge = 0.05;  // An edge's own noise, which a corner must rise above.
    constexpr int kFewestPatches = 4;
    constexpr double kSide = 200;  // Pixels: about as small as a target is followed.
    const cv::Mat1b& level = pixels[pixels.LevelFor(std::sqrt(pixels[0].total()) / kSide)];
    const auto [least, greatest] = GradientVariances(level);
    const cv::Mat corners = least > kFaintestCorner + kCornerOverEdge * greatest;
    const cv::Rect inner = Patch::Room(level.size());
    return !inner.empty() && cv::countNonZero(corners(inner)) >= kFewestPatches * Tile::kArea;
}

/// Compares the middle of the picture with the whole at every shift up to a quarter of its size. Apart from
/// no shift at all, a shift at which they are much alike is a repeat.
std::vector<cv::Vec2d> FindRepeats(const Pyramid& pixels, const cv::Matx33d& toPixels) {
    constexpr double kWidth = 160;  // Pixels across: enough for a pattern's cells, and quick.
    constexpr float kAlike = 0.5f;
    constexpr int kLeastStep = 3;  // Pixels: closer than that, any picture is like itself.
    constexpr float kAlmostAsAlike = 0.9f;
    constexpr std::size_t kMost = 4;
    const int level = pixels.LevelFor(pixels[0].cols / kWidth);
    const cv::Mat1b picture = NormaliseContrast(pixels[level]);
    const cv::Size reach(picture.cols / 4, picture.rows / 4);
    if (std::min(reach.width, reach.height) <= kLeastStep) return {};
    cv::Mat1f alike, peaks;
    cv::matchTemplate(picture, picture(cv::Rect(cv::Point(reach), picture.size() - reach - reach)), alike,
                      cv::TM_CCOEFF_NORMED);
    cv::dilate(alike, peaks, cv::Mat1b::ones(5, 5));

    // Between whole pixels, where a parabola through a peak and its neighbours has its top.
    const auto top = [](float before, float at, float after) {
        const float curvature = before - 2 * at + after;
        return curvature < 0 ? std::clamp((before - after) / (2 * curvature), -0.5f, 0.5f) : 0.0f;
    };
    std::vector<std::pair<float, cv::Vec2d>> found;
    for (int y = 1; y + 1 < alike.rows; ++y) {
        for (int x = 1; x + 1 < alike.cols; ++x) {
            const cv::Point step = cv::Point(x, y) - cv::Point(reach);
            const bool oneWay = step.y > 0 || (step.y == 0 && step.x > 0);
            if (oneWay && alike(y, x) > kAlike && alike(y, x) == peaks(y, x) &&
                std::max(std::abs(step.x), std::abs(step.y)) >= kLeastStep) {
                const cv::Vec2d within(top(alike(y, x - 1), alike(y, x), alike(y, x + 1)),
                                       top(alike(y - 1, x), alike(y, x), alike(y + 1, x)));
                found.emplace_back(alike(y, x), cv::Vec2d(step.x, step.y) + within);
            }
        }
    }
    // Of the likest, the shortest: their sums are repeats as well.
    if (found.empty()) return {};
    const float likest = std::ranges::max(found, {}, [](const auto& one) { return one.first; }).first;
    std::erase_if(found, [&](const auto& one) { return one.first < kAlmostAsAlike * likest; });
    std::ranges::sort(found, {}, [](const auto& one) { return one.second.dot(one.second); });
    std::vector<cv::Vec2d> repeats;
    const double scale = 1 << level;
    for (const auto& [likeness, step] : found) {
        if (repeats.size() == kMost) break;
        repeats.emplace_back(step[0] * scale / toPixels(0, 0), step[1] * scale / toPixels(1, 1));
    }
    return repeats;
}

}  // namespace

TargetModel::TargetModel(const Picture& picture)
    : aspectRatio(static_cast<float>(picture.size.x) / picture.size.y), pixels(AtWorkingSize(picture)) {
    constexpr std::size_t kFewestFeatures = 100;
    const double width = pixels[0].cols, height = pixels[0].rows;
    toPixels = {width, 0, width / 2, 0, height * aspectRatio, height / 2, 0, 0, 1};

    if (HasDetail(pixels)) features = LearnFeatures(pixels[0], toPixels);
    if (features.size() < kFewestFeatures) throw Error("The picture has too little detail to be tracked");
    repeats = FindRepeats(pixels, toPixels);

    for (int level = 0; level < pixels.Levels(); ++level) {
        const cv::Matx33d toPlace = (Pyramid::ToLevel(level) * toPixels).inv();
        auto& places = spots.emplace_back();
        for (const cv::Point at : SpreadOut(StrongSpots(pixels[level]), pixels[level].size())) {
            places.push_back(Apply(toPlace, cv::Vec2d(at.x, at.y)));
        }
    }
}

}  // namespace arshow::targets
