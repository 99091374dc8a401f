#include "core/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "support/Process.h"

namespace arshow {
namespace {

/// The sanitizers bring allocators of their own, which hold on to what is freed for a while.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

/// Fills blocks of these sizes, all held at once, and frees them.
void UseBlocks(std::size_t size, int count) {
    std::vector<std::vector<std::uint8_t>> blocks;
    blocks.reserve(count);
    for (int i = 0; i < count; ++i) blocks.emplace_back(size, std::uint8_t(i));
    volatile std::uint8_t sum = 0;
    for (const auto& block : blocks) sum = sum + block.back();
}

TEST(Memory, AThreadThatOnceFreedALargePictureKeepsLittleOfWhatItFreesLater) {
    if (kOwnAllocator) GTEST_SKIP() << "The allocator is the sanitizer's";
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
