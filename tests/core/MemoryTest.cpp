#include <gtest/gtest.h>

#include <string>

#include "support/Command.h"

namespace arshow {
namespace {

TEST(Memory, AThreadThatOnceFreedALargePictureKeepsLittleOfWhatItFreesLater) {
    // In a program of its own, built without the sanitizers, whose allocators would stand in for glibc's.
    const std::string grown = OutputOf("'" ARSHOW_ALLOCATOR_PROBE "'");
    EXPECT_LT(std::stod(grown), 8) << grown << " MB";
}

}  // namespace
}  // namespace arshow
