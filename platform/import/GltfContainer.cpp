/*
 * Splits a glTF file into its JSON text and its binary chunk. Without the binary format's opening
 * mark, the whole file is taken as text. The results are views into the given bytes, which
 * therefore have to outlive them.
 */
#include "import/GltfContainer.h"

#include <cstring>

#include "core/Error.h"

namespace arshow {
namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::string_view kJsonChunk = "JSON";
// The length is given because the name ends in a zero, where a plain literal would stop.
constexpr std::string_view kBinaryChunk{"BIN\0", 4};

// Also moves the caller's view past what it took, so successive calls walk through the file.
ByteView Take(ByteView& bytes, std::size_t count) {
    if (count > bytes.size()) throw Error("it is cut short");
    const ByteView taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

std::uint32_t WordAt(ByteView bytes, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, &bytes[offset], sizeof word);
    return word;
}

}  // namespace

GltfContainer GltfContainer::Split(ByteView file) {
    if (!AsText(file).starts_with("glTF")) return {AsText(file), {}};

    const ByteView header = Take(file, kHeaderBytes);
    if (WordAt(header, 4) != 2) throw Error("it is not glTF 2.0");
    // The declared length includes the header: 100 leaves 88 bytes of chunks. One below 12 wraps
    // to a huge count, which Take refuses.
    ByteView chunks = Take(file, WordAt(header, 8) - kHeaderBytes);

    GltfContainer container;
    while (!chunks.empty()) {
        const ByteView chunkHeader = Take(chunks, kChunkHeaderBytes);
        const ByteView chunk = Take(chunks, WordAt(chunkHeader, 0));
        const std::string_view kind = AsText(chunkHeader.last(4));
        // The first chunk of each kind that has content counts; unknown kinds are passed over.
        if (kind == kJsonChunk && container.json.empty()) container.json = AsText(chunk);
        if (kind == kBinaryChunk && container.binary.empty()) container.binary = chunk;
    }
    // Some exporters pad the text with zeros in place of spaces.
    while (container.json.ends_with('\0')) container.json.remove_suffix(1);
    return container;
}

}  // namespace arshow
