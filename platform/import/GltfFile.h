#pragma once

#include <tiny_gltf.h>

#include <optional>

#include "core/Error.h"
#include "core/FileSource.h"
#include "core/Json.h"
#include "core/MemoryBudget.h"
#include "core/Picture.h"

namespace arshow {

/// What a glTF file has in place of an index that it leaves out.
inline constexpr int kNoIndex = -1;

/// The element that an index from a file stands for; `kind` is what the error calls it.
template <class List>
auto& ElementAt(List& list, int index, std::string_view kind) {
    if (index < 0 || std::size_t(index) >= list.size()) throw Error("there is no {} {}", kind, index);
    return list[index];
}

/// A number from a file, refused unless it is finite and small enough to compute with.
float CheckedNumber(double number);

/// An open glTF file. tinygltf parses its structure and checks next to nothing, so every index and size in
/// Model() is still to be doubted. It never sees the container, the buffers or the images, which it would
/// read beyond their ends and from anywhere on the disk: those are read here, when they are first needed.
class GltfFile {
public:
    GltfFile(const FileSource& files, std::string name, MemoryBudget& budget);
    GltfFile(const GltfFile&) = delete;
    GltfFile& operator=(const GltfFile&) = delete;
    ~GltfFile() = default;

    const tinygltf::Model& Model() const { return model; }
    ByteView BufferView(int index);
    std::shared_ptr<const Picture> Image(int index);

    /// Accounts for memory that is about to be taken, and throws once the file has asked for too much: a few
    /// bytes of it can declare gigabytes.
    void Spend(std::size_t count, std::size_t bytesEach) { budget.Spend(count, bytesEach); }

private:
    /// Where the bytes of a buffer or an image are, and once read, what they hold.
    struct Source {
        std::optional<std::string> uri;
        int bufferView = kNoIndex;
        std::optional<Bytes> bytes;
        std::shared_ptr<const Picture> picture;
    };

    static std::vector<Source> TakeSources(Json& document, const char* key);
    ByteView Buffer(int index);

    const FileSource& files;
    MemoryBudget& budget;
    std::string name;
    Bytes content;
    /// The binary chunk, within `content`.
    ByteView binary;
    std::vector<Source> buffers;
    std::vector<Source> images;
    tinygltf::Model model;
};

}  // namespace arshow
