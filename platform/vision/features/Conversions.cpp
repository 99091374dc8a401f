#include "vision/features/Conversions.h"

#include <mutex>
#include <opencv2/core/quaternion.hpp>
#include <opencv2/imgproc.hpp>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace arshow {
namespace {

constexpr double kNoAngle = 1e-12;

#if defined(__GNUC__) && defined(__x86_64__)
// Every camera picture is turned grey before it is tracked, and OpenCV's conversion takes twice as long as
// this one, which gives the same values: the weights of red, green and blue in fifteen bits, rounded. Other
// processors keep to OpenCV's.
// NOLINTBEGIN(portability-simd-intrinsics)
constexpr int kRed = 9798, kGreen = 19235, kBlue = 3735, kGreyShift = 15;

/// The grey of the four pixels at the start of `bytes`, each `kChannels` bytes long, as 32-bit numbers.
template <int kChannels>
[[gnu::target("ssse3")]] __m128i GreyOfFour(__m128i bytes) {
    const auto at = [](int pixel, int channel) { return static_cast<char>(pixel * kChannels + channel); };
    constexpr char kNone = -1;  // Shuffled in as zero.
    const __m128i redAndGreen =
        _mm_setr_epi8(at(0, 0), kNone, at(0, 1), kNone, at(1, 0), kNone, at(1, 1), kNone, at(2, 0), kNone,
                      at(2, 1), kNone, at(3, 0), kNone, at(3, 1), kNone);
    const __m128i blue = _mm_setr_epi8(at(0, 2), kNone, kNone, kNone, at(1, 2), kNone, kNone, kNone, at(2, 2),
                                       kNone, kNone, kNone, at(3, 2), kNone, kNone, kNone);
    // Each blue is paired with a one, which brings in the rounding.
    const __m128i blueAndOne = _mm_or_si128(_mm_shuffle_epi8(bytes, blue), _mm_set1_epi32(1 << 16));
    const __m128i sum = _mm_add_epi32(
        _mm_madd_epi16(_mm_shuffle_epi8(bytes, redAndGreen), _mm_set1_epi32(kRed | kGreen << 16)),
        _mm_madd_epi16(blueAndOne, _mm_set1_epi32(kBlue | (1 << (kGreyShift - 1)) << 16)));
    return _mm_srai_epi32(sum, kGreyShift);
}

/// Stores the grey of sixteen pixels, four from each of the given.
template <int kChannels>
[[gnu::target("ssse3")]] void StoreGrey(std::uint8_t* grey, __m128i first, __m128i second, __m128i third,
                                        __m128i fourth) {
    const __m128i low = _mm_packs_epi32(GreyOfFour<kChannels>(first), GreyOfFour<kChannels>(second));
    const __m128i high = _mm_packs_epi32(GreyOfFour<kChannels>(third), GreyOfFour<kChannels>(fourth));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(grey), _mm_packus_epi16(low, high));
}

/// Sixteen pixels at a time, of three or four channels.
template <int kChannels>
[[gnu::target("ssse3")]] void ToGrey(const std::uint8_t* pixels, std::uint8_t* grey, std::size_t count) {
    const auto load = [](const std::uint8_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    constexpr std::ptrdiff_t kBytes = std::ptrdiff_t{16} * kChannels;
    std::size_t done = 0;
    for (; done + 16 <= count; done += 16, pixels += kBytes) {
        if constexpr (kChannels == 3) {
            // Three loads hold sixteen pixels; each group of four starts twelve bytes after the last.
            const __m128i first = load(pixels), second = load(pixels + 16), third = load(pixels + 32);
            StoreGrey<kChannels>(grey + done, first, _mm_alignr_epi8(second, first, 12),
                                 _mm_alignr_epi8(third, second, 8), _mm_srli_si128(third, 4));
        } else {
            StoreGrey<kChannels>(grey + done, load(pixels), load(pixels + 16), load(pixels + 32),
                                 load(pixels + 48));
        }
    }
    for (; done < count; ++done, pixels += kChannels) {
        grey[done] = static_cast<std::uint8_t>(
            (pixels[0] * kRed + pixels[1] * kGreen + pixels[2] * kBlue + (1 << (kGreyShift - 1))) >>
            kGreyShift);
    }
}
// NOLINTEND(portability-simd-intrinsics)
#endif

}  // namespace

void KeepOpenCvOnCallingThread() {
    static std::once_flag once;
    std::call_once(once, [] { cv::setNumThreads(0); });
}

cv::Mat1b GreyOf(const Picture& picture) {
    KeepOpenCvOnCallingThread();
    if (picture.pixels.empty()) return {};
    const cv::Mat pixels = cv::Mat(picture.pixels).reshape(picture.Channels(), picture.size.y);
    if (picture.format == PixelFormat::Grey) return pixels.clone();
#if defined(__GNUC__) && defined(__x86_64__)
    if (__builtin_cpu_supports("ssse3")) {
        cv::Mat1b grey(pixels.size());
        const auto toGrey = picture.format == PixelFormat::Rgb ? ToGrey<3> : ToGrey<4>;
        toGrey(picture.pixels.data(), grey.data, grey.total());
        return grey;
    }
#endif
    cv::Mat1b grey;
    cv::cvtColor(pixels, grey, picture.format == PixelFormat::Rgb ? cv::COLOR_RGB2GRAY : cv::COLOR_RGBA2GRAY);
    return grey;
}

cv::Mat1b Resized(const cv::Mat1b& picture, cv::Size size) {
    if (size == picture.size()) return picture;
    // Interpolation is much faster than averaging, and skips no pixel while the step is small.
    const bool smallStep = size.width * 3 >= picture.cols * 2 && size.height * 3 >= picture.rows * 2;
    cv::Mat1b resized;
    cv::resize(picture, resized, size, 0, 0, smallStep ? cv::INTER_LINEAR : cv::INTER_AREA);
    return resized;
}

cv::Size WithArea(cv::Size size, double pixels) {
    const double scale = std::sqrt(pixels / size.width / size.height);
    return {std::max(1, cvRound(size.width * scale)), std::max(1, cvRound(size.height * scale))};
}

cv::Matx33d CameraMatrix(const Intrinsics& intrinsics) {
    return {intrinsics.focal.x, 0, intrinsics.center.x, 0, intrinsics.focal.y, intrinsics.center.y, 0, 0, 1};
}

Pose FromCv(const CvPose& pose) {
    const cv::Quatd q = cv::Quatd::createFromRotMat(pose.rotation);
    return {FromCv(cv::Point3f(cv::Vec3f(pose.translation))),
            glm::normalize(Quaternion(q.w, -q.x, q.y, -q.z))};
}

cv::Matx33d RotationBy(const cv::Vec3d& turn) {
    const double angle = cv::norm(turn);
    if (angle < kNoAngle) return cv::Matx33d::eye();
    const cv::Vec3d axis = turn / angle;
    const cv::Matx33d cross(0, -axis[2], axis[1], axis[2], 0, -axis[0], -axis[1], axis[0], 0);
    return cv::Matx33d::eye() + std::sin(angle) * cross + (1 - std::cos(angle)) * cross * cross;
}

cv::Vec3d TurnOf(const cv::Matx33d& rotation) {
    const cv::Quatd q = cv::Quatd::createFromRotMat(rotation);
    const cv::Vec3d axis(q.x, q.y, q.z);
    const double sine = cv::norm(axis);
    if (sine < kNoAngle) return {};
    return axis * (std::copysign(2 * std::atan2(sine, std::abs(q.w)), q.w) / sine);
}

}  // namespace arshow
