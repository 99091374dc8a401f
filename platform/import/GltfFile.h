#pragma once

#include <tiny_gltf.h>

#include <map>
#include <optional>

#include "core/Error.h"
#include "core/FileSource.h"
#include "core/Json.h"
#include "core/MemoryBudget.h"
#include "core/Picture.h"

namespace arshow {

/// What a glTF file has in place of an index that it leaves out.
inline constexpr int kNoIndex = -1;

/// The most elements that an accessor or a buffer view may have. Up to here a float holds every index
/// exactly.
inline constexpr std::size_t kMaxElements = 1 << 24;

struct MeshoptView;
struct DracoPrimitive;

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
    ~GltfFile();

    const tinygltf::Model& Model() const { return model; }
    /// Decoded, if the file compresses it.
    ByteView BufferView(int index);
    /// What a primitive's compressed data is, if it has any.
    const DracoPrimitive* Draco(int mesh, int primitive) const;
    std::shared_ptr<const Picture> Image(int index);

    /// Accounts for memory that is about to be taken, and throws once the file has asked for too much: a few
    /// bytes of it can declare gigabytes.
    void Spend(std::size_t count, std::size_t bytesEach) { budget.Spend(count, bytesEach); }

private:
    /// Where the bytes of a buffer or an image are, and once read, what they hold.
    struct Source {
        std::optional<std::string> uri;
        /// Holds no data, since its buffer views are all compressed elsewhere.
        bool fallback = false;
        int bufferView = kNoIndex;
        /// What a buffer says that it holds.
        double byteLength = 0;
        std::optional<Bytes> bytes;
        std::shared_ptr<const Picture> picture;
    };

    static std::vector<Source> TakeSources(Json& document, const char* key);
    void TakeCompression(Json& document);
    ByteView Buffer(int index);
    ByteView Range(int buffer, std::size_t offset, std::size_t length, std::string_view what);

    const FileSource& files;
    MemoryBudget& budget;
    std::string name;
    Bytes content;
    /// The binary chunk, within `content`.
    ByteView binary;
    std::vector<Source> buffers;
    std::vector<Source> images;
    std::map<int, MeshoptView> compressedViews;
    std::map<int, Bytes> decodedViews;
    std::map<std::pair<int, int>, DracoPrimitive> compressedPrimitives;
    tinygltf::Model model;
};

}  // namespace arshow
