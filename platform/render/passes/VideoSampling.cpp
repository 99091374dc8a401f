/*
 * Builds the matrices that place and colour a video frame's samples.
 */
#include "render/passes/VideoSampling.h"

namespace arshow::passes {

glm::mat3 UprightToFrame(const VideoFrame& frame) {
    // Maps (x, y) to (y, 1 - x): one turn sends the top left corner (0, 0) to (0, 1).
    const glm::mat3 turnBack{{0, -1, 0}, {1, 0, 0}, {0, 1, 1}};
    glm::mat3 mapping(1);
    for (int turn = 0; turn < (frame.quarterTurns & 3); ++turn) mapping = turnBack * mapping;
    return mapping;
}

Matrix PlanesToColor(const VideoFrame& frame) {
    // The shares of red, blue and green in brightness.
    const float red = frame.bt709 ? 0.2126f : 0.299f;
    const float blue = frame.bt709 ? 0.0722f : 0.114f;
    const float green = 1 - red - blue;
    const Matrix toColor{{1, 1, 1, 0},
                         {0, -2 * blue * (1 - blue) / green, 2 * (1 - blue), 0},
                         {2 * (1 - red), -2 * red * (1 - red) / green, 0, 0},
                         {0, 0, 0, 1}};

    // In limited range, luma 16 becomes 0 and 235 becomes (235 - 16) / 219 = 1; chroma is centred
    // on 128.
    const Vector3 zero(frame.fullRange ? 0 : 16, 128, 128);
    const Vector3 span = frame.fullRange ? Vector3(255) : Vector3(219, 224, 224);
    return toColor * Compose(-zero / span, {}, 255.0f / span);
}

}  // namespace arshow::passes
