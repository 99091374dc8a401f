/*
 * Builds a small glTF file in memory, as a JSON tree and one binary buffer that grow together.
 * Adding an accessor stores its bytes through AddView and then describes them, so views, accessors
 * and the buffer's length stay in step. The two writers leave the draft as it is, so a test can
 * write it, change it and write it again.
 */
#include "import/GltfDraft.h"

#include "core/Text.h"
#include "media/Pictures.h"

namespace arshow {
namespace {

void Append(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

// Low byte first, as the binary format demands, whatever the host's own order.
void AppendWord(Bytes& bytes, std::size_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(word >> shift));
}

int Push(Json& list, Json element) {
    list.push_back(std::move(element));
    return int(list.size()) - 1;
}

}  // namespace

GltfDraft::GltfDraft()
    : json(Json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Body", "mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}]})")) {
    // This becomes accessor 0, which the POSITION attribute above already names.
    AddAccessor("VEC3", {0, 0, 1, 1, 0, 1, 0, 1, 1});
}

int GltfDraft::AddView(ByteView bytes) {
    const Json view = {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}};
    Append(buffer, bytes);
    // Padding lets the next view start at a multiple of 4, and also fits the binary chunk. The
    // view's own length leaves it out: 1 byte takes up 4 but is described as 1.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    json["buffers"][0]["byteLength"] = buffer.size();
    return Push(json["bufferViews"], view);
}

int GltfDraft::AddTexture(const Picture& picture) {
    const int view = AddView(EncodePng(picture));
    const int image = Push(json["images"], {{"bufferView", view}, {"mimeType", "image/png"}});
    return Push(json["textures"], {{"source", image}});
}

int GltfDraft::Describe(int view, const std::string& type, int componentType, std::size_t numbers,
                        bool normalized) {
    // The last character is the width, as in VEC3; MAT4 would wrongly give 4. Nine numbers of VEC3
    // make a count of 3.
    const int width = type == "SCALAR" ? 1 : type == "MAT4" ? 16 : type.back() - '0';
    return Push(json["accessors"], {{"bufferView", view},
                                    {"type", type},
                                    {"componentType", componentType},
                                    {"count", numbers / width},
                                    {"normalized", normalized}});
}

// Missing parents are made on the way, as arrays where the pointer has a number. The value is JSON
// text, so a string needs its own quotes.
GltfDraft& GltfDraft::Set(const std::string& pointer, std::string_view value) {
    json[Json::json_pointer(pointer)] = Json::parse(value);
    return *this;
}

Bytes GltfDraft::AsBinary() const {
    std::string text = json.dump();
    text.resize((text.size() + 3) / 4 * 4, ' ');
    Bytes file;
    Append(file, AsBytes("glTF"));
    AppendWord(file, 2);
    // 28 is the file header of 12 bytes and two chunk headers of 8.
    AppendWord(file, 28 + text.size() + buffer.size());
    AppendWord(file, text.size());
    Append(file, AsBytes("JSON" + text));
    AppendWord(file, buffer.size());
    // The explicit length keeps the closing zero byte, which belongs to the chunk's type.
    Append(file, AsBytes({"BIN\0", 4}));
    Append(file, buffer);
    return file;
}

std::string GltfDraft::AsText() const {
    Json whole = json;
    whole["buffers"][0].emplace("uri", "data:application/octet-stream;base64," + Base64(buffer));
    return whole.dump();
}

}  // namespace arshow
