// Prints by how many megabytes the process has grown once a thread has freed a large picture and then many
// smaller ones, under the player's settings of the allocator.
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "core/Memory.h"
#include "support/Process.h"

namespace {

/// Fills blocks of these sizes, all held at once, and frees them.
void UseBlocks(std::size_t size, int count) {
    std::vector<std::vector<std::uint8_t>> blocks;
    blocks.reserve(count);
    for (int i = 0; i < count; ++i) blocks.emplace_back(size, std::uint8_t(i));
    volatile std::uint8_t sum = 0;
    for (const auto& block : blocks) sum = sum + block.back();
}

}  // namespace

int main() {
    using namespace arshow;
    KeepLittleFreeMemory();
    const double before = ResidentMegabytes();
    std::jthread([] {
        UseBlocks(16 << 20, 1);
        UseBlocks(1 << 20, 24);
    }).join();
    ReturnFreeMemory();
    std::printf("%.2f\n", ResidentMegabytes() - before);
}
