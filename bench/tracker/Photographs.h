#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace arshow::bench {

struct Photograph {
    std::string name;
    cv::Mat1b picture;
};

/// Ten photographs from the package mate-backgrounds, smooth and repetitive ones among them.
std::vector<Photograph> LoadPhotographs();

/// Pictures of repeating detail, drawn at the photographs' size: a page of text, staves of music and tiles.
/// Most of each looks like much of the rest.
std::vector<Photograph> DrawPatterns();

/// A jumble of scraps from all the photographs but one, and of posters.
cv::Mat1b Clutter(const std::vector<Photograph>& photographs, std::size_t without);

}  // namespace arshow::bench
