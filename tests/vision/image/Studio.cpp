/*
 * Renders made-up camera pictures whose true poses are known, and draws the flat patterns that can
 * serve as their prints or scenery. A shot sums the light of several moments, and of bands of rows
 * read at different times, into one floating-point picture; for each moment the prints are placed
 * by their poses, projected and warped over the backdrop. Noise, gain and glare are applied before
 * the sum is rounded to 8 bits. The patterns come from generators seeded by the caller, so the
 * order of the random draws is part of what they look like. Shots also advance the camera's own
 * generator and counter, so their noise depends on the shots taken before.
 */
#include "vision/image/Studio.h"

#include <opencv2/imgproc.hpp>

namespace arshow::studio {
namespace {

// Prints are drawn at this many times the picture's resolution along each side and averaged down,
// which smooths their edges: at 2, four fine pixels make one.
constexpr int kOversampling = 2;

Pose Between(const Pose& from, const Pose& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share)};
}

}  // namespace

Camera::Camera(Size size, const cv::Mat1b& scenery, float fieldOfView)
    : intrinsics(Intrinsics::FromFieldOfView(size, fieldOfView)) {
    // The scenery is stretched to the picture's size whatever its own proportions are, so that the
    // backdrop has one pixel for each pixel of a shot.
    cv::resize(scenery, backdrop, {size.x, size.y}, 0, 0, cv::INTER_AREA);
}

// Turns prints with a sweep into a scene that changes with time, and leaves the exposure to the
// other overload. Without a sweep the shutter is 0, so one moment is drawn instead of twelve.
CameraPicture Camera::Shoot(const std::vector<Print>& prints, const Lighting& lighting) {
    const bool moving =
        std::ranges::any_of(prints, [](const Print& print) { return print.sweep.has_value(); });
    const Scene scene = [&](float time) {
        // The copy lets the poses change for this moment while the caller's prints keep theirs.
        std::vector<Print> now = prints;
        for (Print& print : now) {
            // Time 0 is the middle of the exposure, so adding a half makes it the share of the
            // sweep: -0.25 gives 0.25, a quarter of the way from first to second.
            if (print.sweep) print.pose = Between(print.sweep->first, print.sweep->second, time + 0.5f);
        }
        return now;
    };
    return Shoot(scene, {.shutter = moving ? 1.0f : 0.0f, .lighting = lighting});
}

CameraPicture Camera::Shoot(const Scene& scene, const Exposure& exposure) {
    constexpr int kMoments = 12, kBands = 24;
    // A shutter or readout of 0 needs one sample, whose offset from the middle then comes to 0.
    const int moments = exposure.shutter > 0 ? kMoments : 1, bands = exposure.readout > 0 ? kBands : 1;
    const Lighting& lighting = exposure.lighting;
    cv::Mat1f light(backdrop.size());
    // The sum starts as the noise, so noise enters once for each shot, however many moments are
    // added, and is not scaled by the gain.
    random.fill(light, cv::RNG::NORMAL, 0, lighting.noise);
    cv::Mat1b view(backdrop.size());
    for (int band = 0; band < bands; ++band) {
        // Neighbouring bands share their bounds after the integer division, so they cover the rows
        // without gap or overlap, even when 24 does not divide the height.
        const cv::Range rows(backdrop.rows * band / bands, backdrop.rows * (band + 1) / bands);
        // When the band's middle is read, counted from the middle of the picture: with a readout
        // of 0.6 the first band is at 0.6 * (0.5 / 24 - 0.5), about -0.29, and the last at 0.29.
        const float read = exposure.readout * ((band + 0.5f) / bands - 0.5f);
        // Shares its pixels with light, so what is added to it below lands in the whole picture.
        cv::Mat1f lit = light.rowRange(rows);
        for (int moment = 0; moment < moments; ++moment) {
            // Each moment starts from the bare backdrop; otherwise the prints of the moment before
            // would show through as solid copies instead of a blur.
            backdrop.rowRange(rows).copyTo(view.rowRange(rows));
            const float time = read + exposure.shutter * ((moment + 0.5f) / moments - 0.5f);
            for (const Print& print : scene(time)) Draw(print, view, rows);
            // Dividing the gain by the number of moments makes the sum their mean. The output
            // depth must be named because one input is float and the other 8-bit.
            cv::addWeighted(lit, 1, view.rowRange(rows), lighting.gain / moments, 0, lit, CV_32F);
        }
    }
    // A round Gaussian spot is added after the gain. Its radius is a share of the width in both
    // directions, and at one radius from the middle it adds about 0.61 of the brightness.
    if (const Glare& glare = lighting.glare; glare.brightness > 0) {
        const float radius = glare.radius * light.cols;
        const cv::Point2f middle(glare.at.x * light.cols, glare.at.y * light.rows);
        for (int y = 0; y < light.rows; ++y) {
            for (int x = 0; x < light.cols; ++x) {
                const float squared = (cv::Point2f(x, y) - middle).dot(cv::Point2f(x, y) - middle);
                light(y, x) += glare.brightness * std::exp(-squared / (2 * radius * radius));
            }
        }
    }
    cv::Mat colour;
    // The conversion to 8 bits rounds and clips to 0..255, so strong glare burns out to white here
    // and not earlier.
    cv::cvtColor(cv::Mat1b(light), colour, cv::COLOR_GRAY2RGB);
    return {std::make_shared<Picture>(ToPicture(colour)), intrinsics, shots++};
}

// Gives the pose at which a print seen square on spans the share width of the picture, its middle
// moved by offset, also in picture widths on both axes. A print is one unit wide, so the distance
// is focal / (width * pixels): a focal length of 500 and half of 640 pixels give 1.5625.
Pose Camera::Facing(float width, Vector2 offset, Vector3 degrees) const {
    const float pixels = intrinsics.size.x;
    return {
        intrinsics.Unproject(intrinsics.center + offset * pixels) * (intrinsics.focal.x / (width * pixels)),
        FromEuler(degrees)};
}

Print Camera::IntoACorner(const cv::Mat1b& picture, int seed, int frame) const {
    // Seeds 0 to 3 go through the four corners: 0 is (-1, -1), 1 is (1, -1), 2 is (-1, 1) and 3 is
    // (1, 1).
    const Vector2 corner(seed % 2 ? 1 : -1, seed / 2 % 2 ? 1 : -1);
    // The way to the corner starts and ends gently: 0 at frame 0, a half at frame 25, and 1 from
    // frame 50 on. The wander goes on throughout.
    const float into = glm::smoothstep(0.0f, 50.0f, float(frame)), wander = std::sin(frame / 3.7f + seed);
    const float out = 0.05f + 0.05f * wander;  // Of the print's size, past the view's edges.
    // Half the width is 0.5 and, in a 4:3 picture, half the height is 0.375 of the width. The
    // print is half as wide as the picture, so 0.5 * out is the share out of its own width.
    const Vector2 offset = corner * Vector2(0.5f + 0.5f * out, 0.375f + 0.375f * out) * into;
    return {picture,
            Facing(0.5f, offset + 0.02f * Vector2(wander, -wander), {6 * wander, 8 * wander, 4 * wander})};
}

// The greatest distance in pixels between matching corners under the two poses, so one bad corner
// is not averaged away.
float Camera::CornerError(const Pose& pose, const Print& print) const {
    const auto seen = Corners(pose, print.picture.size()), real = Corners(print.pose, print.picture.size());
    float error = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) error = std::max<float>(error, cv::norm(seen[i] - real[i]));
    return error;
}

std::vector<cv::Point2f> Camera::Corners(const Pose& pose, cv::Size picture) const {
    // Prints are one unit wide with their middle at the origin: a picture of 400 by 300 reaches
    // from -0.375 to 0.375 in height.
    const float top = 0.5f * picture.height / picture.width;
    std::vector<cv::Point2f> corners;
    // The order is top left, top right, bottom right, bottom left. Draw relies on it for the sides
    // it measures and for matching the picture's own corners.
    for (const Vector3& corner :
         {Vector3(-0.5f, top, 0), {0.5f, top, 0}, {0.5f, -top, 0}, {-0.5f, -top, 0}}) {
        const Vector2 at = intrinsics.Project(pose * corner);
        corners.emplace_back(at.x, at.y);
    }
    return corners;
}

// Paints the print over what is already there, within the given rows. Prints drawn later therefore
// hide earlier ones.
void Camera::Draw(const Print& print, cv::Mat1b& onto, cv::Range rows) const {
    std::vector<cv::Point2f> corners = Corners(print.pose, print.picture.size());
    const cv::Rect area = cv::boundingRect(corners) & cv::Rect(0, rows.start, onto.cols, rows.size());
    if (area.empty()) return;

    cv::Mat1b source;
    const double longest = std::max(cv::norm(corners[1] - corners[0]) / print.picture.cols,
                                    cv::norm(corners[3] - corners[0]) / print.picture.rows);
    // The source is first shrunk to about 1.5 times the density at which it is seen, since linear
    // sampling alone would skip detail and flicker. A picture 800 wide seen 200 wide becomes 300
    // wide; it is not enlarged. The result is a copy, so the cover below leaves the print's
    // picture untouched.
    const double scale = std::min(1.0, 1.5 * longest);
    cv::resize(print.picture, source, cv::Size(cv::Size2d(print.picture.size()) * scale), 0, 0,
               cv::INTER_AREA);
    if (const int hidden = cvRound(std::abs(print.covered) * source.cols)) {
        // A positive share hides columns from the left, a negative one from the right: -0.25 of
        // 400 columns covers 300 to 399. The cover is a view into source, so resizing into it
        // paints there.
        const cv::Mat1b cover =
            source.colRange(cv::Range(0, hidden) + (print.covered > 0 ? 0 : source.cols - hidden));
        cv::resize(backdrop.colRange(0, backdrop.cols / 3), cover, cover.size(), 0, 0, cv::INTER_AREA);
    }

    // OpenCV has whole coordinates at the centres of pixels.
    const cv::Point2f half(0.5f, 0.5f);
    // Moves the corners into the enlarged area: with the area starting at 10, a corner at 12.5
    // comes to (12.5 - 10) * 2 - 0.5 = 4.5.
    for (cv::Point2f& corner : corners) corner = (corner - cv::Point2f(area.tl())) * kOversampling - half;
    const float right = source.cols - 0.5f, bottom = source.rows - 0.5f;
    // The outer edges of the source, half a pixel beyond the centres of its border pixels, in the
    // same order as the corners.
    const std::vector<cv::Point2f> own{-half, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
    cv::Mat1b fine;
    // The warp leaves pixels outside the print alone, so the area must hold the present view
    // first. Doubling by repetition and then averaging gives untouched pixels back their exact
    // values.
    cv::resize(onto(area), fine, {}, kOversampling, kOversampling, cv::INTER_NEAREST);
    cv::warpPerspective(source, fine, cv::getPerspectiveTransform(own, corners), fine.size(),
                        cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    cv::resize(fine, onto(area), area.size(), 0, 0, cv::INTER_AREA);
}

cv::Mat1b Poster(int seed, cv::Size size) {
    cv::RNG random(seed * 7919 + 1);
    cv::Mat1b poster(size, random.uniform(60, 240));
    // Sizes follow the poster's area, so that posters of different sizes look alike: 640 by 480
    // gives 46. At least 2 keeps unit / 2 from becoming 0.
    const int unit = std::max(2, cvRound(std::sqrt(size.area()) / 12));
    for (int item = 0; item < 30; ++item) {
        // Braces fix the order of the two draws from left to right, which parentheses would leave
        // open.
        const cv::Point at{random.uniform(0, size.width), random.uniform(0, size.height)};
        const cv::Size extent{random.uniform(unit / 2, 3 * unit), random.uniform(unit / 2, 3 * unit)};
        const int ink = random.uniform(0, 256);
        // Ten rectangles come first, then eight discs, then twelve words, so that the words lie on
        // top.
        if (item < 10) {
            cv::rectangle(poster, cv::Rect(at - cv::Point(extent), extent), ink, cv::FILLED);
        } else if (item < 18) {
            cv::circle(poster, at, extent.width / 2, ink, cv::FILLED, cv::LINE_AA);
        } else {
            std::string word(5, ' ');
            for (char& letter : word) letter = static_cast<char>(random.uniform('A', 'Z'));
            cv::putText(poster, word, at - cv::Point(2 * unit, 0), cv::FONT_HERSHEY_SIMPLEX,
                        extent.height / 60.0, ink, 1 + extent.height / 25, cv::LINE_AA);
        }
    }
    return poster;
}

cv::Mat1b Tiles(int seed, cv::Size size) {
    cv::RNG random(seed);
    cv::Mat1b wall(size, 90);
    // For a width of 640 a tile takes 76 pixels, of which 4 are grout. Tiles at the right and
    // lower edges are simply cut off.
    const int side = size.width * 12 / 100, grout = std::max(2, side / 16);
    for (int y = 0; y < size.height; y += side) {
        for (int x = 0; x < size.width; x += side) {
            const cv::Rect tile(x + grout / 2, y + grout / 2, side - grout, side - grout);
            // Glaze and firing leave each tile a little different.
            cv::rectangle(wall, tile, random.uniform(185, 215), cv::FILLED);
            const cv::Point middle = (tile.tl() + tile.br()) / 2;
            cv::circle(wall, middle, side * 26 / 96, random.uniform(40, 60), std::max(1, side / 24),
                       cv::LINE_AA);
            const int half = side * 14 / 96;
            const std::vector<cv::Point> diamond{middle + cv::Point(0, -half), middle + cv::Point(half, 0),
                                                 middle + cv::Point(0, half), middle + cv::Point(-half, 0)};
            cv::fillConvexPoly(wall, diamond, random.uniform(100, 130), cv::LINE_AA);
            for (const cv::Point corner :
                 {tile.tl(), cv::Point(tile.br().x, tile.y), tile.br(), cv::Point(tile.x, tile.br().y)}) {
                // The dots reach across the grout; the tiles to the right and below are painted
                // later and cover the part that falls on them.
                cv::circle(wall, corner, side * 9 / 96, random.uniform(40, 60), cv::FILLED, cv::LINE_AA);
            }
        }
    }
    cv::Mat1f grain(size);
    // Drawn from the same generator as the tiles, so the grain belongs to the wall and stays the
    // same in each shot of it.
    random.fill(grain, cv::RNG::NORMAL, 0, 4);
    cv::Mat1b grainy;
    cv::add(wall, grain, grainy, cv::noArray(), CV_8U);
    return grainy;
}

cv::Mat1b Music(int seed, cv::Size size) {
    cv::RNG random(seed * 104729 + 3);
    const double unit = size.width / 800.0;  // The page is laid out for 800 pixels across.
    const auto at = [&](double x, double y) { return cv::Point(cvRound(x * unit), cvRound(y * unit)); };
    const auto word = [&](int letters, char first) {
        std::string text(letters, ' ');
        for (char& letter : text) letter = static_cast<char>(random.uniform('a', 'z' + 1));
        // Replaced after all letters are drawn, so the number of draws depends on the length
        // alone.
        text[0] = first;
        return text;
    };
    constexpr int kInk = 25;
    cv::Mat1b page(size, 242);
    const std::string title = word(random.uniform(4, 9), static_cast<char>(random.uniform('A', 'Z' + 1))) +
                              " " +
                              word(random.uniform(3, 8), static_cast<char>(random.uniform('A', 'Z' + 1)));
    const cv::Size titleSize = cv::getTextSize(title, cv::FONT_HERSHEY_COMPLEX, unit, 2, nullptr);
    cv::putText(page, title, {(size.width - titleSize.width) / 2, cvRound(48 * unit)},
                cv::FONT_HERSHEY_COMPLEX, unit, kInk, std::max(1, cvRound(2 * unit)), cv::LINE_AA);
    cv::putText(page, word(7, 'M') + " " + word(6, 'R'), at(560, 82), cv::FONT_HERSHEY_SIMPLEX, 0.5 * unit,
                kInk, 1, cv::LINE_AA);

    constexpr double kLine = 6, kLeft = 45, kRight = 755, kBars = 4;
    const int staves = 9;
    // The tops of the staves run from 100 to 505 in page units, 50.625 apart; the 1.0 keeps the
    // division from being cut to 50.
    const double spacing = (505 - 100) / (staves - 1.0);
    for (int staff = 0; staff < staves; ++staff) {
        const double top = 100 + staff * spacing, bottom = top + 4 * kLine;
        for (int line = 0; line < 5; ++line)
            cv::line(page, at(kLeft, top + line * kLine), at(kRight, top + line * kLine), kInk, 1,
                     cv::LINE_AA);
        // A clef, and the time on the first staff only.
        cv::ellipse(page, at(kLeft + 12, top + 2.6 * kLine), at(5, 7), 0, 0, 360, kInk,
                    std::max(1, cvRound(2 * unit)), cv::LINE_AA);
        cv::line(page, at(kLeft + 15, top - 6), at(kLeft + 10, bottom + 6), kInk,
                 std::max(1, cvRound(2 * unit)), cv::LINE_AA);
        double x = kLeft + 34;
        if (staff == 0) {
            for (const double y : {top + 2 * kLine - 1, bottom - 1})
                cv::putText(page, "4", at(x, y), cv::FONT_HERSHEY_DUPLEX, 0.4 * unit, kInk, 1, cv::LINE_AA);
            x += 16;
        }
        // The bars share what the clef, and on the first staff the time, leave over: 169 units
        // each, or 165 on the first staff.
        const double bar = (kRight - x) / kBars;
        for (int b = 0; b < kBars; ++b) {
            const double start = x + b * bar;
            cv::line(page, at(start + bar, top), at(start + bar, bottom), kInk, 1, cv::LINE_AA);
            // Four beats, each a crotchet or a pair of quavers joined by a beam.
            for (int beat = 0; beat < 4; ++beat) {
                const double left = start + 12 + beat * (bar - 16) / 4;
                const int notes = random.uniform(0, 2) == 0 ? 2 : 1;
                // Steps count half line gaps up from the lowest line: 0 is that line, 4 the middle
                // and 8 the top one. Both are drawn even for a single note, so each beat takes the
                // same number of draws.
                const int steps[2] = {random.uniform(-2, 11), random.uniform(-2, 11)};
                // The first note decides for both, so that the stems of a pair end on the same
                // side and a beam can join them.
                const bool up = steps[0] < 4;
                std::vector<cv::Point2d> stems;
                for (int note = 0; note < notes; ++note) {
                    const cv::Point2d head(left + note * (bar - 16) / 8, bottom - steps[note] * kLine / 2);
                    cv::ellipse(page, at(head.x, head.y), at(3.6, 2.5), -20, 0, 360, kInk, cv::FILLED,
                                cv::LINE_AA);
                    // Extra lines stand at even steps outside the staff. Step -2 gets one and -1
                    // none; above, 10 gets one and 9 none.
                    for (int ledger = -2; ledger >= steps[note]; ledger -= 2)
                        cv::line(page, at(head.x - 7, bottom - ledger * kLine / 2),
                                 at(head.x + 7, bottom - ledger * kLine / 2), kInk, 1, cv::LINE_AA);
                    for (int ledger = 10; ledger <= steps[note]; ledger += 2)
                        cv::line(page, at(head.x - 7, bottom - ledger * kLine / 2),
                                 at(head.x + 7, bottom - ledger * kLine / 2), kInk, 1, cv::LINE_AA);
                    const double side = up ? 3 : -3;
                    stems.emplace_back(head.x + side, head.y + (up ? -20 : 20));
                    cv::line(page, at(head.x + side, head.y), at(stems.back().x, stems.back().y), kInk, 1,
                             cv::LINE_AA);
                }
                if (notes == 2) {
                    cv::line(page, at(stems[0].x, stems[0].y), at(stems[1].x, stems[1].y), kInk,
                             std::max(1, cvRound(2 * unit)), cv::LINE_AA);
                }
            }
        }
        cv::line(page, at(kLeft, top), at(kLeft, bottom), kInk, 1, cv::LINE_AA);
    }
    cv::putText(page, std::to_string(seed % 90 + 2), at(392, 570), cv::FONT_HERSHEY_SIMPLEX, 0.5 * unit, kInk,
                1, cv::LINE_AA);
    return page;
}

cv::Mat1b Blobs(int seed, cv::Size size) {
    cv::RNG random(seed * 6007 + 5);
    const int ground = random.uniform(70, 190);
    cv::Mat1b picture(size, ground);
    // A blob's measure, about 40 for an area of 700 by 700 pixels. Middles keep this far from the
    // sides, but the longer axes can still reach past them.
    const int unit = cvRound(std::sqrt(size.area()) / 700.0 * 40);
    for (int blob = 0, count = random.uniform(9, 13); blob < count; ++blob) {
        const cv::Point middle{random.uniform(unit, size.width - unit),
                               random.uniform(unit, size.height - unit)};
        const cv::Size axes{random.uniform(unit / 3, 3 * unit / 2), random.uniform(unit / 3, 3 * unit / 2)};
        // Far from the ground, so that every blob stands out.
        const int ink = ground > 128 ? random.uniform(0, ground - 60) : random.uniform(ground + 60, 256);
        cv::ellipse(picture, middle, axes, random.uniform(0, 180), 0, 360, ink, cv::FILLED, cv::LINE_AA);
    }
    return picture;
}

Picture ToPicture(const cv::Mat& pixels) {
    // The cast relies on the values of PixelFormat being channel counts.
    Picture picture({pixels.cols, pixels.rows}, static_cast<PixelFormat>(pixels.channels()));
    // The header wraps the picture's own memory with rows packed without gaps. Its size and type
    // match the source, so the copy writes there instead of allocating, and the source may have
    // padded rows.
    pixels.copyTo(cv::Mat(pixels.size(), pixels.type(), picture.pixels.data()));
    return picture;
}

}  // namespace arshow::studio
