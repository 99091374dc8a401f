/*
 * Paints a surface in two layers of equal size, a colour and a one-channel tone that brightens or
 * darkens it. Fill sets the colour and resets the tone, Disc and Polygon touch the colour alone,
 * and Mottle, Lighten and Stain the tone alone; Finish multiplies the two. Tone effects must
 * therefore come after the Fill that they are to show on. Callers work in metres from the
 * lower-left corner, while rows of texels count from the top.
 */
#include "device/room/SurfacePainter.h"

#include <opencv2/imgproc.hpp>

#include "vision/features/Conversions.h"

namespace arshow {
namespace {

/// The tone that leaves a colour as it is.
constexpr float kPlainTone = 128;
/// Shapes are placed to a sixteenth of a texel.
constexpr int kFractionBits = 4;

cv::Scalar ToScalar(Color color) { return cv::Scalar(color.r, color.g, color.b) * 255; }

// OpenCV's whole coordinates are the centres of texels, while ToTexels counts from their edges,
// hence the half. An edge coordinate of 10 becomes 9.5, or 152 sixteenths.
cv::Point ToFixed(cv::Point2f texels) { return (texels - cv::Point2f(0.5f, 0.5f)) * (1 << kFractionBits); }

}  // namespace

// The layers start without defined contents, so Fill has to cover an area before anything else
// there counts.
SurfacePainter::SurfacePainter(Vector2 metres, float texelsPerMetre)
    : metres(metres),
      texelsPerMetre(texelsPerMetre),
      colors(cvRound(metres.y * texelsPerMetre), cvRound(metres.x * texelsPerMetre)),
      tones(colors.size()) {
    KeepOpenCvOnCallingThread();
}

cv::Point2f SurfacePainter::ToTexels(Vector2 point) const {
    return cv::Point2f(point.x, metres.y - point.y) * texelsPerMetre;
}

// The flip of y swaps top and bottom, which cv::Rect sorts out from any two opposite corners.
// Clipping makes areas that overhang the surface usable, and one wholly outside comes out empty.
cv::Rect SurfacePainter::ToTexels(Rect area) const {
    return cv::Rect(cv::Point(ToTexels(area.min)), cv::Point(ToTexels(area.max))) &
           cv::Rect({}, colors.size());
}

void SurfacePainter::Fill(Rect area, Color color) {
    const cv::Rect texels = ToTexels(area);
    colors(texels).setTo(ToScalar(color));
    tones(texels).setTo(kPlainTone);
}

void SurfacePainter::Disc(Vector2 center, float radius, Color color) {
    const int fixedRadius = cvRound(radius * texelsPerMetre * (1 << kFractionBits));
    cv::circle(colors, ToFixed(ToTexels(center)), fixedRadius, ToScalar(color), cv::FILLED, cv::LINE_AA,
               kFractionBits);
}

void SurfacePainter::Polygon(std::span<const Vector2> corners, Color color) {
    std::vector<cv::Point> points;
    for (const Vector2& corner : corners) points.push_back(ToFixed(ToTexels(corner)));
    cv::fillConvexPoly(colors, points, ToScalar(color), cv::LINE_AA, kFractionBits);
}

void SurfacePainter::Mottle(Rect area, Vector2 blotch, float strength, Dice& dice) {
    // Drawn before the early return, so the dice advance equally whether or not the area covers a
    // texel, and later details stay the same at any resolution.
    cv::RNG chance(dice.Seed());
    const cv::Rect texels = ToTexels(area);
    if (texels.empty()) return;
    // Random values on a coarse grid are stretched smoothly over the area. One metre by a half
    // with blotches of 0.25 gives 4 by 2, and the 2 added make it 6 by 4, so even a tiny area has
    // two values to blend along each axis.
    const Size count = Size((glm::min(area.max, metres) - glm::max(area.min, 0.0f)) / blotch) + 2;
    cv::Mat1b blotches(count.y, count.x), smooth;
    chance.fill(blotches, cv::RNG::UNIFORM, 0, 256);
    cv::resize(blotches, smooth, texels.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat1b target = tones(texels);
    // Adds (smooth - 128) * strength, which leaves the average tone about where it was: a strength
    // of 0.03 shifts it by at most 4.
    cv::addWeighted(target, 1, smooth, strength, -kPlainTone * strength, target);
}

void SurfacePainter::Lighten(Rect area, float share) {
    // A negative share darkens: -0.08 takes a tone of 128 to 118. Repeated calls multiply, and the
    // result is held within 0 to 255.
    if (cv::Mat1b target = tones(ToTexels(area)); !target.empty()) target *= 1 + share;
}

void SurfacePainter::Stain(Vector2 center, Vector2 radii, float share) {
    const cv::Rect texels = ToTexels(Rect{center - radii, center + radii});
    const cv::Point2f middle = ToTexels(center);
    for (int y = texels.y; y < texels.br().y; ++y) {
        for (int x = texels.x; x < texels.br().x; ++x) {
            // Measured from the texel's centre in units of the radii, so the ellipse's rim is at
            // length 1.
            const Vector2 offset = (Vector2(x - middle.x, y - middle.y) + 0.5f) / (radii * texelsPerMetre);
            // Falls from 1 in the middle to 0 at the rim, and squaring it softens the edge.
            // Halfway out it is 0.75, so a share of 0.4 leaves 77.5% of the tone.
            const float depth = glm::max(1 - glm::dot(offset, offset), 0.0f);
            tones(y, x) = cv::saturate_cast<std::uint8_t>(tones(y, x) * (1 - share * depth * depth));
        }
    }
}

Picture SurfacePainter::Finish() const {
    Picture picture({colors.cols, colors.rows}, PixelFormat::Rgb);
    // A view of the picture's own memory, not a copy. Its size and type match what the two calls
    // below write, so they fill the picture directly.
    cv::Mat3b pixels(colors.rows, colors.cols, reinterpret_cast<cv::Vec3b*>(picture.pixels.data()));
    cv::cvtColor(tones, pixels, cv::COLOR_GRAY2RGB);
    // A tone of 128 leaves a colour of 200 as it is, 64 halves it to 100, and products above 255
    // are capped.
    cv::multiply(colors, pixels, pixels, 1 / kPlainTone);
    return picture;
}

}  // namespace arshow
