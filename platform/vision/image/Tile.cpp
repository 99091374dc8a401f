/*
 * Does the inner arithmetic of following on squares of 12 by 12 values, four values at a time.
 * Tiles are cut from a picture, at whole pixels or between them, then freed of lighting and
 * compared or combined through dot products and scaled sums. Resample instead fills a whole canvas
 * through an affine map. Bounds are left to the caller when tiles are cut, whereas Resample clamps
 * its positions.
 */
#include "vision/image/Tile.h"

#include <cmath>
#include <cstring>
#include <opencv2/core/hal/intrin.hpp>

namespace arshow::targets {
namespace {

using Lanes = cv::v_float32x4;
constexpr std::ptrdiff_t kLanes = 4;
// Dot and RemoveLighting spell out three vectors per row, so another side length means rewriting
// both.
static_assert(Tile::kSide == 3 * kLanes);

Lanes All(float value) { return cv::v_setall_f32(value); }
Lanes Mix(Lanes from, Lanes to, Lanes share) { return cv::v_muladd(to - from, share, from); }

// Copies exactly four bytes, so nothing beyond the last pixel needed is touched.
Lanes Load(const std::uint8_t* at) {
    alignas(int) std::uint8_t aligned[kLanes];  // OpenCV reads the four as one number.
    std::memcpy(aligned, at, kLanes);
    return cv::v_cvt_f32(cv::v_reinterpret_as_s32(cv::v_load_expand_q(aligned)));
}

Lanes Load(const float* at) { return cv::v_load(at); }

}  // namespace

Tile Tile::Copy(const cv::Mat1f& picture, cv::Point corner) {
    Tile tile;  // NOLINT(cppcoreguidelines-pro-type-member-init): every value is set below.
    float* out = tile.values.data();
    for (int y = 0; y < kSide; ++y, out += kSide) {
        const float* row = picture[corner.y + y] + corner.x;
        for (int x = 0; x < kSide; x += kLanes) cv::v_store(out + x, cv::v_load(row + x));
    }
    return tile;
}

template <typename Pixel>
Tile Tile::Interpolated(const cv::Mat_<Pixel>& picture, cv::Vec2d corner) {
    // A corner at (10.25, 7.5) gives column 10, row 7 and shares of 0.25 and 0.5. The next column
    // and row are read even when a share is zero.
    const int column = static_cast<int>(std::floor(corner[0])), row = static_cast<int>(std::floor(corner[1]));
    const Lanes across = All(corner[0] - column), down = All(corner[1] - row);
    Tile tile;  // NOLINT(cppcoreguidelines-pro-type-member-init): every value is set below.
    // Works down strips four values wide, so that each mixed row serves as the lower one and then
    // as the upper one: 13 mixes across per strip instead of 24.
    for (int x = 0; x < kSide; x += kLanes) {
        const Pixel* at = picture[row] + column + x;
        float* out = tile.values.data() + x;
        Lanes upper = Mix(Load(at), Load(at + 1), across);
        for (int y = 0; y < kSide; ++y, out += kSide) {
            // The step is counted in values rather than bytes, as the pointer is typed.
            at += picture.step1();
            const Lanes lower = Mix(Load(at), Load(at + 1), across);
            cv::v_store(out, Mix(upper, lower, down));
            upper = lower;
        }
    }
    return tile;
}

Tile Tile::Interpolate(const cv::Mat1b& picture, cv::Vec2d corner) { return Interpolated(picture, corner); }

Tile Tile::Interpolate(const cv::Mat1f& picture, cv::Vec2d corner) { return Interpolated(picture, corner); }

// The stride counts floats, not bytes. Three separate sums let the multiplications of a row
// proceed without waiting for each other.
float Tile::Dot(const float* square, std::size_t stride) const {
    Lanes left = All(0), middle = left, right = left;
    const float *own = values.data(), *other = square;
    for (int y = 0; y < kSide; ++y, own += kSide, other += stride) {
        left = cv::v_muladd(cv::v_load(own), cv::v_load(other), left);
        middle = cv::v_muladd(cv::v_load(own + kLanes), cv::v_load(other + kLanes), middle);
        right = cv::v_muladd(cv::v_load(own + 2 * kLanes), cv::v_load(other + 2 * kLanes), right);
    }
    return cv::v_reduce_sum(left + middle + right);
}

void Tile::Add(const Tile& other, float factor) {
    for (int i = 0; i < kArea; i += kLanes) {
        cv::v_store(&values[i],
                    cv::v_muladd(cv::v_load(&other.values[i]), All(factor), cv::v_load(&values[i])));
    }
}

void Tile::Scale(float factor) {
    for (float& value : values) value *= factor;
}

void Tile::RemoveLighting() {
    // The brightness and the slopes across and down are the sums of the values, weighed by how far each lies
    // from the middle; the plain and the weighed sums of each row give all three.
    constexpr float kMiddle = (kSide - 1) / 2.0f;
    static const Lanes kAcross[3] = {Lanes(0, 1, 2, 3) - All(kMiddle), Lanes(4, 5, 6, 7) - All(kMiddle),
                                     Lanes(8, 9, 10, 11) - All(kMiddle)};
    // For 12 by 12 this is 1716: the squared distances along a row add up to 143, and there are 12
    // rows.
    constexpr float kSquares =
        kArea * (kArea - 1) / 12.0f;  // Of the distances along one axis, over the tile.
    Lanes sum = All(0), across = sum, down = sum;
    const float* row = values.data();
    for (int y = 0; y < kSide; ++y, row += kSide) {
        const Lanes left = cv::v_load(row), middle = cv::v_load(row + kLanes),
                    right = cv::v_load(row + 2 * kLanes);
        const Lanes rowSum = left + middle + right;
        sum += rowSum;
        across = cv::v_muladd(left, kAcross[0],
                              cv::v_muladd(middle, kAcross[1], cv::v_muladd(right, kAcross[2], across)));
        // All values of a row lie equally far down, so their sum is weighed once.
        down = cv::v_muladd(rowSum, All(y - kMiddle), down);
    }
    const Lanes level = All(cv::v_reduce_sum(sum) / kArea);
    const Lanes slopeAcross = All(cv::v_reduce_sum(across) / kSquares),
                slopeDown = All(cv::v_reduce_sum(down) / kSquares);
    float* out = values.data();
    for (int y = 0; y < kSide; ++y, out += kSide) {
        const Lanes offset = cv::v_muladd(slopeDown, All(y - kMiddle), level);
        for (int x = 0; x < kSide; x += kLanes) {
            cv::v_store(out + x, cv::v_load(out + x) - offset - slopeAcross * kAcross[x / kLanes]);
        }
    }
}

// Canvas pixel (x, y) takes the value at origin + slope * (x, y). The canvas must already have its
// size, and a width that is no multiple of four would be written past the end of a row.
void Resample(const cv::Mat1b& picture, cv::Vec2f origin, const cv::Matx22f& slope, cv::Mat1f& canvas) {
    constexpr float kJustOverOne = 1.01f;
    // Stops just short of the last pixel so that its right and lower neighbours exist: with 100
    // columns the position is at most 98.99, which reads columns 98 and 99. The picture therefore
    // needs at least two columns and two rows.
    const Lanes lastX = All(picture.cols - kJustOverOne), lastY = All(picture.rows - kJustOverOne);
    const std::uint8_t* const pixels = picture.data;
    const int stride = static_cast<int>(picture.step[0]), width = canvas.cols;
    for (int y = 0; y < canvas.rows; ++y) {
        float* const out = canvas[y];
        const Lanes startX = All(origin[0] + y * slope(0, 1)), startY = All(origin[1] + y * slope(1, 1));
        for (int x = 0; x < width; x += kLanes) {
            const Lanes steps = All(x) + Lanes(0, 1, 2, 3);
            const Lanes u = cv::v_min(cv::v_max(startX + steps * All(slope(0, 0)), All(0)), lastX);
            const Lanes v = cv::v_min(cv::v_max(startY + steps * All(slope(1, 0)), All(0)), lastY);
            const Lanes column = cv::v_cvt_f32(cv::v_trunc(u)), row = cv::v_cvt_f32(cv::v_trunc(v));
            int offsets[kLanes];
            // Computed in floats, which hold whole numbers exactly up to 2^24, so offsets into the
            // picture have to stay within that.
            cv::v_store(offsets, cv::v_trunc(row * All(stride) + column));

            // The four pixels around each position travel as the bytes of one number.
            const auto around = [&](int lane) {
                const std::uint8_t *upper = pixels + offsets[lane], *lower = upper + stride;
                // From the lowest byte up: upper left, upper right, lower left, lower right. The
                // lower pair becomes unsigned before its shift, because a large byte moved to the
                // top would not fit a signed int.
                return unsigned(upper[0] | upper[1] << 8) | unsigned(lower[0] | lower[1] << 8) << 16;
            };
            const cv::v_uint32x4 packed(around(0), around(1), around(2), around(3));
            const auto byte = [](cv::v_uint32x4 bits) {
                return cv::v_cvt_f32(cv::v_reinterpret_as_s32(bits & cv::v_setall_u32(255)));
            };
            // Positions are clamped to zero or more, so truncating rounds them down and the
            // remainders are the shares of the right and lower pixels.
            cv::v_store(out + x, Mix(Mix(byte(packed), byte(packed >> 8), u - column),
                                     Mix(byte(packed >> 16), byte(packed >> 24), u - column), v - row));
        }
    }
}

}  // namespace arshow::targets
