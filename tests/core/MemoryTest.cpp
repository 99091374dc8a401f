#include "core/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "support/Process.h"

namespace arshow {
namespace {

/// Fills blocks of these sizes, all held at once, and frees them.
void UseBlocks(std::size_t size, int count) {
    std::vector<std::vector<std::uint8_t>> blocks;
    blocks.reserve(count);
    for (int i = 0; i < count; ++i) blocks.emplace_back(size, std::uint8_t(i));
    volatile std::uint8_t sum = 0;
    for (const auto& block : blocks) sum = sum + block.back();
}

TEST(Memory, AThreadThatOnceFreedALargePictureKeepsLittleOfWhatItFreesLater) {
    // Under the sanitizers the allocator that this governs is not there.
    if (!kResidentMemoryTells) GTEST_SKIP() << "The allocator is the sanitizer's";
    KeepLittleFreeMemory();
    const double before = ResidentMegabytes();
    std::jthread([] {
        UseBlocks(16 << 20, 1);
        UseBlocks(1 << 20, 24);
    }).join();
    ReturnFreeMemory();
    EXPECT_LT(ResidentMegabytes() - before, 8) << before;
}

}  // namespace
}  // namespace arshow
