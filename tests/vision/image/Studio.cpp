#include "vision/image/Studio.h"

#include <opencv2/imgproc.hpp>

namespace arshow::studio {
namespace {

constexpr int kOversampling = 2;

Pose Between(const Pose& from, const Pose& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share)};
}

}  // namespace

Camera::Camera(Size size, const cv::Mat1b& scenery, float fieldOfView)
    : intrinsics(Intrinsics::FromFieldOfView(size, fieldOfView)) {
    cv::resize(scenery, backdrop, {size.x, size.y}, 0, 0, cv::INTER_AREA);
}

CameraPicture Camera::Shoot(const std::vector<Print>& prints, const Lighting& lighting) {
    const bool moving =
        std::ranges::any_of(prints, [](const Print& print) { return print.sweep.has_value(); });
    const Scene scene = [&](float time) {
        std::vector<Print> now = prints;
        for (Print& print : now) {
            if (print.sweep) print.pose = Between(print.sweep->first, print.sweep->second, time + 0.5f);
        }
        return now;
    };
    return Shoot(scene, {.shutter = moving ? 1.0f : 0.0f, .lighting = lighting});
}

CameraPicture Camera::Shoot(const Scene& scene, const Exposure& exposure) {
    constexpr int kMoments = 12, kBands = 24;
    const int moments = exposure.shutter > 0 ? kMoments : 1, bands = exposure.readout > 0 ? kBands : 1;
    const Lighting& lighting = exposure.lighting;
    cv::Mat1f light(backdrop.size());
    random.fill(light, cv::RNG::NORMAL, 0, lighting.noise);
    cv::Mat1b view(backdrop.size());
    for (int band = 0; band < bands; ++band) {
        const cv::Range rows(backdrop.rows * band / bands, backdrop.rows * (band + 1) / bands);
        const float read = exposure.readout * ((band + 0.5f) / bands - 0.5f);
        cv::Mat1f lit = light.rowRange(rows);
        for (int moment = 0; moment < moments; ++moment) {
            backdrop.rowRange(rows).copyTo(view.rowRange(rows));
            const float time = read + exposure.shutter * ((moment + 0.5f) / moments - 0.5f);
            for (const Print& print : scene(time)) Draw(print, view, rows);
            cv::addWeighted(lit, 1, view.rowRange(rows), lighting.gain / moments, 0, lit, CV_32F);
        }
    }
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
    cv::cvtColor(cv::Mat1b(light), colour, cv::COLOR_GRAY2RGB);
    return {std::make_shared<Picture>(ToPicture(colour)), intrinsics, shots++};
}

Pose Camera::Facing(float width, Vector2 offset, Vector3 degrees) const {
    const float pixels = intrinsics.size.x;
    return {
        intrinsics.Unproject(intrinsics.center + offset * pixels) * (intrinsics.focal.x / (width * pixels)),
        FromEuler(degrees)};
}

float Camera::CornerError(const Pose& pose, const Print& print) const {
    const auto seen = Corners(pose, print.picture.size()), real = Corners(print.pose, print.picture.size());
    float error = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) error = std::max<float>(error, cv::norm(seen[i] - real[i]));
    return error;
}

std::vector<cv::Point2f> Camera::Corners(const Pose& pose, cv::Size picture) const {
    const float top = 0.5f * picture.height / picture.width;
    std::vector<cv::Point2f> corners;
    for (const Vector3& corner :
         {Vector3(-0.5f, top, 0), {0.5f, top, 0}, {0.5f, -top, 0}, {-0.5f, -top, 0}}) {
        const Vector2 at = intrinsics.Project(pose * corner);
        corners.emplace_back(at.x, at.y);
    }
    return corners;
}

void Camera::Draw(const Print& print, cv::Mat1b& onto, cv::Range rows) const {
    std::vector<cv::Point2f> corners = Corners(print.pose, print.picture.size());
    const cv::Rect area = cv::boundingRect(corners) & cv::Rect(0, rows.start, onto.cols, rows.size());
    if (area.empty()) return;

    cv::Mat1b source;
    const double longest = std::max(cv::norm(corners[1] - corners[0]) / print.picture.cols,
                                    cv::norm(corners[3] - corners[0]) / print.picture.rows);
    const double scale = std::min(1.0, 1.5 * longest);
    cv::resize(print.picture, source, cv::Size(cv::Size2d(print.picture.size()) * scale), 0, 0,
               cv::INTER_AREA);
    if (const int hidden = cvRound(std::abs(print.covered) * source.cols)) {
        const cv::Mat1b cover =
            source.colRange(cv::Range(0, hidden) + (print.covered > 0 ? 0 : source.cols - hidden));
        cv::resize(backdrop.colRange(0, backdrop.cols / 3), cover, cover.size(), 0, 0, cv::INTER_AREA);
    }

    // OpenCV has whole coordinates at the centres of pixels.
    const cv::Point2f half(0.5f, 0.5f);
    for (cv::Point2f& corner : corners) corner = (corner - cv::Point2f(area.tl())) * kOversampling - half;
    const float right = source.cols - 0.5f, bottom = source.rows - 0.5f;
    const std::vector<cv::Point2f> own{-half, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
    cv::Mat1b fine;
    cv::resize(onto(area), fine, {}, kOversampling, kOversampling, cv::INTER_NEAREST);
    cv::warpPerspective(source, fine, cv::getPerspectiveTransform(own, corners), fine.size(),
                        cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    cv::resize(fine, onto(area), area.size(), 0, 0, cv::INTER_AREA);
}

cv::Mat1b Poster(int seed, cv::Size size) {
    cv::RNG random(seed * 7919 + 1);
    cv::Mat1b poster(size, random.uniform(60, 240));
    const int unit = std::max(2, cvRound(std::sqrt(size.area()) / 12));
    for (int item = 0; item < 30; ++item) {
        const cv::Point at{random.uniform(0, size.width), random.uniform(0, size.height)};
        const cv::Size extent{random.uniform(unit / 2, 3 * unit), random.uniform(unit / 2, 3 * unit)};
        const int ink = random.uniform(0, 256);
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
                cv::circle(wall, corner, side * 9 / 96, random.uniform(40, 60), cv::FILLED, cv::LINE_AA);
            }
        }
    }
    cv::Mat1f grain(size);
    random.fill(grain, cv::RNG::NORMAL, 0, 4);
    cv::Mat1b grainy;
    cv::add(wall, grain, grainy, cv::noArray(), CV_8U);
    return grainy;
}

Picture ToPicture(const cv::Mat& pixels) {
    Picture picture({pixels.cols, pixels.rows}, static_cast<PixelFormat>(pixels.channels()));
    pixels.copyTo(cv::Mat(pixels.size(), pixels.type(), picture.pixels.data()));
    return picture;
}

}  // namespace arshow::studio
