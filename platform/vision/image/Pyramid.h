#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace arshow::targets {

/// A picture, and copies of it that are each half the size of the one before. Copies of a pyramid share
/// pixels.
class Pyramid {
public:
    explicit Pyramid(const cv::Mat1b& picture);

    int Levels() const { return static_cast<int>(levels.size()); }
    const cv::Mat1b& operator[](int level) const { return levels[level]; }
    /// The level to sample when the samples lie `step` pixels of the full picture apart.
    int LevelFor(double step) const;

    /// Maps the full picture's pixel positions to the columns and rows of a level.
    static cv::Matx33d ToLevel(int level);

private:
    std::vector<cv::Mat1b> levels;
};

}  // namespace arshow::targets
