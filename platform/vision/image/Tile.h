#pragma once

#include <array>
#include <opencv2/core.hpp>

namespace arshow::targets {

/// A small square of grey levels. Following spends most of its time here, so all of it works on four at once.
class Tile {
public:
    static constexpr int kSide = 12;
    static constexpr int kArea = kSide * kSide;

    /// The values from a column and row of a picture on.
    static Tile Copy(const cv::Mat1f& picture, cv::Point corner);
    /// The same between pixels. The tile and one more column and row must lie in the picture.
    static Tile Interpolate(const cv::Mat1b& picture, cv::Vec2d corner);
    /// The same of a picture of values.
    static Tile Interpolate(const cv::Mat1f& picture, cv::Vec2d corner);

    float Dot(const Tile& other) const { return Dot(other.values.data(), kSide); }
    /// With a square of values whose rows lie `stride` apart.
    float Dot(const float* square, std::size_t stride) const;

    void Add(const Tile& other, float factor);
    void Scale(float factor);
    /// Takes out the part that lies along a tile of length one.
    void Remove(const Tile& unit) { Add(unit, -Dot(unit)); }
    /// Takes out the brightness and its even slope.
    void RemoveLighting();

private:
    template <typename Pixel>
    static Tile Interpolated(const cv::Mat_<Pixel>& picture, cv::Vec2d corner);

    std::array<float, kArea> values;
};

/// Fills a canvas, whose width is a multiple of four, from where an affine map leads in a picture. Outside
/// the picture its edge goes on.
void Resample(const cv::Mat1b& picture, cv::Vec2f origin, const cv::Matx22f& slope, cv::Mat1f& canvas);

}  // namespace arshow::targets
