/*
 * Makes targets by name, decides which inputs the whole player plays, and reads input files from
 * disk.
 */
#include "fuzz/targets/Target.h"

#include <filesystem>

#include "core/Files.h"

namespace arshow::fuzz {

std::unique_ptr<Target> MakeTarget(const std::string& name) {
    if (name == "command") return MakeCommandTarget();
    if (name == "bundle") return MakeBundleTarget();
    if (name == "gltf") return MakeGltfTarget();
    if (name == "map") return MakeMapTarget();
    return nullptr;
}

bool Target::Plays(const std::string& input) const {
    // Equal inputs hash alike, so the choice repeats within a build. With playOneIn at 8, about
    // one input in eight is played; it must not be 0.
    const std::size_t hash = std::hash<std::string>()(input);
    return hash % playOneIn == 0 || alwaysPlayed.contains(hash);
}

Inputs FilesIn(const std::string& folder, const std::string& extension) {
    Inputs files;
    // A missing folder counts as an empty one, so a target needs no kept inputs.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path();
        // Every path ends with the empty extension, so the default takes all files.
        if (entry.is_directory() || !path.ends_with(extension)) continue;
        files[entry.path().lexically_relative(folder)] = AsText(ReadFile(path));
    }
    return files;
}

Inputs KeptInputs(const std::string& targetName) { return FilesIn(FUZZ_INPUTS "/" + targetName); }

}  // namespace arshow::fuzz
