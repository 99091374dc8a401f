#include "tracker/Photographs.h"

#include <opencv2/imgproc.hpp>

#include "media/Pictures.h"
#include "vision/features/Conversions.h"
#include "vision/image/Studio.h"

namespace arshow::bench {

std::vector<Photograph> LoadPhotographs() {
    std::vector<Photograph> photographs;
    for (const std::string name : {"nature/LadyBird", "nature/Aqua", "nature/Blinds", "nature/Dune",
                                   "nature/FreshFlower", "nature/Garden", "nature/GreenMeadow",
                                   "nature/RainDrops", "nature/YellowFlower", "abstract/Elephants"}) {
        const std::string path = "/usr/share/backgrounds/mate/" + name + ".jpg";
        const cv::Mat1b picture = Resized(GreyOf(DecodePicture(ReadFile(path), path)), {800, 600});
        photographs.push_back({name.substr(name.find('/') + 1), picture});
    }
    return photographs;
}

cv::Mat1b Clutter(const std::vector<Photograph>& photographs, std::size_t without) {
    cv::RNG random(without + 1);
    cv::Mat1b clutter = studio::Poster(without, {640, 480});
    for (std::size_t scrap = 0; scrap < 40; ++scrap) {
        if (scrap % photographs.size() == without) continue;
        const cv::Size size{random.uniform(60, 160), random.uniform(60, 160)};
        const cv::Point at{random.uniform(0, clutter.cols - size.width),
                           random.uniform(0, clutter.rows - size.height)};
        const cv::Mat1b& picture = photographs[scrap % photographs.size()].picture;
        const cv::Point from{random.uniform(0, picture.cols - 2 * size.width),
                             random.uniform(0, picture.rows - 2 * size.height)};
        Resized(picture(cv::Rect(from, size * 2)), size).copyTo(clutter(cv::Rect(at, size)));
    }
    return clutter;
}

}  // namespace arshow::bench
