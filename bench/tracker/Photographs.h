#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace arshow::bench {

/// What a picture is like, as a set of bits, so that a clip can be shot of some kinds only.
enum Kind : unsigned { Photographic = 1, Repeating = 2, Music = 4, Sparse = 8 };

struct Photograph {
    std::string name;
    cv::Mat1b picture;
    Kind kind = Photographic;
};

/// Ten photographs from the package mate-backgrounds, smooth and repetitive ones among them.
std::vector<Photograph> LoadPhotographs();

/// Pictures of repeating detail, drawn at the photographs' size: a page of text, staves of music and tiles.
/// Most of each looks like much of the rest.
std::vector<Photograph> DrawPatterns();

/// Pages of printed music, each its own.
std::vector<Photograph> DrawMusic();

/// Pictures of a few strong blobs on flat colour, each its own.
std::vector<Photograph> DrawBlobs();

/// A jumble of scraps from all the photographs but one, and of posters.
cv::Mat1b Clutter(const std::vector<Photograph>& photographs, std::size_t without);

}  // namespace arshow::bench
