/*
 * Gathers the pictures to be tracked: photographs read from disk and pages drawn in code, all at
 * 800 by 600 and each with the kind by which conditions choose them. The drawing starts from fixed
 * seeds, so every run gets the same pages. Clutter builds a backdrop out of the other photographs,
 * so that the tracked one never appears in its own background.
 */
#include "tracker/Photographs.h"

#include <fmt/core.h>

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
        // Leaving and Cornered in Clips.cpp reckon with 4:3 pictures, which this size keeps.
        const cv::Mat1b picture = Resized(GreyOf(DecodePicture(ReadFile(path), path)), {800, 600});
        photographs.push_back({name.substr(name.find('/') + 1), picture});
    }
    return photographs;
}

namespace {

const cv::Size kPatternSize{800, 600};

cv::Mat1b Text() {
    cv::RNG random(11);
    cv::Mat1b page(kPatternSize, 235);
    for (int line = 0; line < 21; ++line) {
        std::string text;
        // The last word starts at 43 characters at most and adds up to 9, so a line has 44 to 52.
        // The upper end of uniform is exclusive: words have 1 to 8 letters.
        while (text.size() < 44) {
            std::string word(random.uniform(1, 9), ' ');
            for (char& letter : word) letter = static_cast<char>(random.uniform('a', 'z' + 1));
            text += word + ' ';
        }
        cv::putText(page, text, {30, 40 + 27 * line}, cv::FONT_HERSHEY_SIMPLEX, 0.72, 30, 1, cv::LINE_AA);
    }
    return page;
}

cv::Mat1b Staves() {
    cv::RNG random(12);
    cv::Mat1b sheet(kPatternSize, 240);
    constexpr int kLine = 9, kStaves = 7, kMargin = 30;
    for (int staff = 0; staff < kStaves; ++staff) {
        const int top = 50 + staff * 80;
        for (int line = 0; line < 5; ++line)
            cv::line(sheet, {kMargin, top + line * kLine}, {kPatternSize.width - kMargin, top + line * kLine},
                     20);
        for (int bar = 0; bar <= 4; ++bar) {
            const int x = kMargin + bar * (kPatternSize.width - 2 * kMargin) / 4;
            cv::line(sheet, {x, top}, {x, top + 4 * kLine}, 20, 2);
        }
        for (int x = kMargin + 30; x < kPatternSize.width - kMargin - 10; x += 42) {
            // Bar lines stand at 30, 215, 400, 585 and 770, where x % 185 is 30. Notes from 30
            // pixels before one to 11 after it are left out, such as those at 186, 396 and 564.
            if (x % 185 < 42) continue;  // Room for the bar lines.
            // Counted in half line gaps up from the bottom line: 0 lies on it, 8 on the top line,
            // and -2 and 10 a whole gap outside the staff.
            const int step = random.uniform(-2, 11);
            const cv::Point head(x, top + 4 * kLine - step * kLine / 2);
            cv::ellipse(sheet, head, {6, 4}, -20, 0, 360, 20, cv::FILLED, cv::LINE_AA);
            // Notes below the middle line, step 4, get a stem upwards on their right, the others
            // one downwards on their left.
            const int stem = step < 4 ? -30 : 30;
            cv::line(sheet, head + cv::Point(stem < 0 ? 5 : -5, 0), head + cv::Point(stem < 0 ? 5 : -5, stem),
                     20, 2, cv::LINE_AA);
        }
    }
    return sheet;
}

}  // namespace

std::vector<Photograph> DrawPatterns() {
    return {{"text", Text(), Repeating},
            {"staves", Staves(), Repeating},
            {"tiles", studio::Tiles(13, kPatternSize), Repeating}};
}

std::vector<Photograph> DrawMusic() {
    std::vector<Photograph> pages;
    for (const int seed : {1, 2, 3, 4}) {
        pages.push_back({fmt::format("music {}", seed), studio::Music(seed, kPatternSize), Music});
    }
    return pages;
}

std::vector<Photograph> DrawBlobs() {
    std::vector<Photograph> pictures;
    for (int seed = 1; seed <= 8; ++seed) {
        pictures.push_back({fmt::format("blobs {}", seed), studio::Blobs(seed, kPatternSize), Sparse});
    }
    return pictures;
}

cv::Mat1b Clutter(const std::vector<Photograph>& photographs, std::size_t without) {
    cv::RNG random(without + 1);
    cv::Mat1b clutter = studio::Poster(without, {640, 480});
    for (std::size_t scrap = 0; scrap < 40; ++scrap) {
        // With ten photographs, each of the other nine gives four scraps, 36 in all.
        if (scrap % photographs.size() == without) continue;
        const cv::Size size{random.uniform(60, 160), random.uniform(60, 160)};
        const cv::Point at{random.uniform(0, clutter.cols - size.width),
                           random.uniform(0, clutter.rows - size.height)};
        const cv::Mat1b& picture = photographs[scrap % photographs.size()].picture;
        // The cut is twice the scrap's size and then halved, so detail appears smaller than in the
        // photograph. Cuts reach 318 pixels, so pictures must be larger than that both ways.
        const cv::Point from{random.uniform(0, picture.cols - 2 * size.width),
                             random.uniform(0, picture.rows - 2 * size.height)};
        // The target is a view into clutter, so this writes into the backdrop itself, over earlier
        // scraps.
        Resized(picture(cv::Rect(from, size * 2)), size).copyTo(clutter(cv::Rect(at, size)));
    }
    return clutter;
}

}  // namespace arshow::bench
