// libFuzzer's way in: fuzzer --TARGET CORPUS_FOLDER|FILE... [libFuzzer's options]

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "core/Files.h"
#include "fuzz/targets/Target.h"

using namespace arshow;
using namespace arshow::fuzz;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// Never destroyed: libFuzzer ends the process while the libraries below the player are being unloaded.
Target* target = nullptr;

/// A whole player takes a good part of a second for one input, so most inputs go no further than their
/// readers.
constexpr std::size_t kPlayOneIn = 32;

std::string MutateBytes(std::string bytes) {
    constexpr std::size_t kRoomToGrow = 64;
    const std::size_t size = bytes.size();
    bytes.resize(size + kRoomToGrow);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string> arguments(*argv + 1, *argv + *argc);
    if (arguments.size() >= 2 && arguments[0].starts_with("--"))
        target = MakeTarget(arguments[0].substr(2)).release();
    if (!target) {
        fmt::print(stderr, "Usage: fuzzer --command|--bundle|--gltf|--map CORPUS_FOLDER|FILE [options]\n");
        std::exit(2);
    }
    target->playOneIn = kPlayOneIn;
    if (std::filesystem::is_directory(arguments[1])) {
        for (const Inputs& inputs : {target->Seeds(), KeptInputs(arguments[0].substr(2))}) {
            for (const auto& [name, input] : inputs) {
                WriteFile(JoinInside(arguments[1], name), AsBytes(input));
                target->AlwaysPlay(input);
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run(std::string(AsText({data, size})));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Dice dice(seed);
    const std::string input(AsText({data, size}));
    const auto sound = dice.OneIn(10) ? std::nullopt : target->Mutate(input, dice, MutateBytes);
    if (!sound || sound->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*sound, data);
    return sound->size();
}
