/*
 * Opens a glTF file in two stages. The constructor splits the container, checks and trims the
 * JSON, takes the compression records, buffers and images out of it, and lets tinygltf parse what
 * remains. Bytes follow on demand: an image comes from its URI or a buffer view, a buffer view
 * from a range of a buffer, and a buffer from its URI or the binary chunk. Loaded buffers, decoded
 * views and pictures are kept for the next call. Sizes are charged to the shared memory budget
 * along the way, so a getter can throw for want of budget as well as for bad data.
 */
#include "import/GltfFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "import/GltfCompression.h"
#include "import/GltfContainer.h"
#include "import/GltfUri.h"
#include "media/Pictures.h"

namespace arshow {
namespace {

constexpr double kLargestNumber = 1e12;

constexpr std::string_view kKnownExtensions[] = {"KHR_draco_mesh_compression",
                                                 "EXT_meshopt_compression",
                                                 "KHR_materials_emissive_strength",
                                                 "KHR_materials_unlit",
                                                 "KHR_mesh_quantization",
                                                 "KHR_texture_transform",
                                                 "EXT_texture_webp"};
constexpr const char* kMeshopt = "EXT_meshopt_compression";
constexpr const char* kDraco = "KHR_draco_mesh_compression";

void CheckWhatItNeeds(const Json& document) {
    const Json version = document.value("/asset/version"_json_pointer, Json());
    if (!version.is_string() || !version.get<std::string>().starts_with("2."))
        throw Error("it is not glTF 2.0");
    // Looks at the required extensions alone, so a file that merely uses an unknown one still
    // opens.
    for (const auto& extension : document.value("extensionsRequired", std::vector<std::string>())) {
        if (std::ranges::count(kKnownExtensions, extension) == 0) {
            throw Error("it requires the extension {}, which is not supported", extension);
        }
    }
}

/// Drops the exporter's own notes, and tells roughly how many bytes tinygltf will make of the rest.
std::size_t Prune(Json& json) {
    // An object counts 1024 bytes and any other value 160, summed over the tree: {"a": [1, 2]}
    // comes to 1024 + 3 * 160 = 1504.
    std::size_t bytes = json.is_object() ? 1024 : 160;
    if (json.is_object()) json.erase("extras");
    if (json.is_structured()) {
        for (Json& member : json) bytes += Prune(member);
    }
    return bytes;
}

tinygltf::Model ParseStructure(const Json& document) {
    const std::string text = document.dump();
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});
    parser.SetImageLoader(nullptr, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!parser.LoadASCIIFromString(&model, &error, &warning, text.data(), unsigned(text.size()), "")) {
        throw Error("{}", Trim(error.substr(0, error.find('\n'))));
    }
    // tinygltf passes over a primitive that it cannot read.
    for (std::size_t index = 0; index < model.meshes.size(); ++index) {
        // Compressed primitives are keyed by their place in the JSON, so a dropped one would shift
        // the rest and pair them with the wrong data.
        if (model.meshes[index].primitives.size() != document["meshes"][index].at("primitives").size()) {
            throw Error("mesh {} has a malformed primitive", index);
        }
    }
    return model;
}

}  // namespace

float CheckedNumber(double number) {
    // The negated comparison also refuses NaN, which fails every comparison. The limit lies far
    // below the largest float, so the cast cannot overflow.
    if (!(std::abs(number) <= kLargestNumber)) throw Error("a number is not finite or is far too large");
    return float(number);
}

// The parameter has been moved from by the time the file is read, hence this->name; the member
// must stay declared before content for that.
GltfFile::GltfFile(const FileSource& files, std::string name, MemoryBudget& budget)
    : files(files), budget(budget), name(std::move(name)), content(files.Read(this->name)) {
    Spend(content.size(), 1);
    const GltfContainer container = GltfContainer::Split(content);
    binary = container.binary;
    Json document = *ParseJson(container.json, "it");
    try {
        CheckWhatItNeeds(document);
        for (const char* unused : {"cameras", "extensions"}) document.erase(unused);
        Spend(1, Prune(document));
        // The compression records and sources have to be taken before the parse. They are matched
        // to the model by index alone, so their order must stay that of the file.
        TakeCompression(document);
        buffers = TakeSources(document, "buffers");
        images = TakeSources(document, "images");
        model = ParseStructure(document);
        for (const auto& [place, draco] : compressedPrimitives) {
            model.meshes.at(place.first).primitives.at(place.second).indices = draco.indices;
        }
    } catch (const Json::exception& error) {
        throw Error("it is not laid out as glTF is ({})", error.what());
    }
}

// Defined here because the header only declares MeshoptView and DracoPrimitive, and the maps need
// the complete types to destroy them.
GltfFile::~GltfFile() = default;

std::vector<GltfFile::Source> GltfFile::TakeSources(Json& document, const char* key) {
    std::vector<Source> sources;
    for (Json& entry : document[key]) {
        Source& source = sources.emplace_back();
        if (entry.contains("uri")) source.uri = std::move(entry["uri"].get_ref<std::string&>());
        source.fallback = entry.value("/extensions"_json_pointer / kMeshopt / "fallback", false);
        source.byteLength = entry.value("byteLength", 0.0);
        if (!entry.contains("bufferView")) continue;
        // Asking for the unsigned type refuses -1 or 1.5 with a Json::exception, which the
        // constructor reports as a bad layout.
        source.bufferView = int(entry["bufferView"].get_ref<Json::number_unsigned_t&>());
    }
    document.erase(key);
    return sources;
}

void GltfFile::TakeCompression(Json& document) {
    const auto extension = "/extensions"_json_pointer;
    for (std::size_t view = 0; view < document.value("bufferViews", Json::array()).size(); ++view) {
        const Json& entry = document["bufferViews"][view];
        if (!entry.contains(extension / kMeshopt)) continue;
        try {
            compressedViews.emplace(int(view), ReadMeshoptView(entry[extension / kMeshopt]));
        } catch (const Error& error) {
            throw Error("buffer view {}: {}", view, error.what());
        }
    }
    for (std::size_t mesh = 0; mesh < document.value("meshes", Json::array()).size(); ++mesh) {
        Json& primitives = document["meshes"][mesh].at("primitives");
        for (std::size_t primitive = 0; primitive < primitives.size(); ++primitive) {
            if (!primitives[primitive].contains(extension / kDraco)) continue;
            compressedPrimitives.emplace(std::pair(int(mesh), int(primitive)),
                                         TakeDracoPrimitive(primitives[primitive]));
        }
    }
}

const DracoPrimitive* GltfFile::Draco(int mesh, int primitive) const {
    const auto found = compressedPrimitives.find({mesh, primitive});
    return found == compressedPrimitives.end() ? nullptr : &found->second;
}

ByteView GltfFile::Buffer(int index) {
    Source& buffer = ElementAt(buffers, index, "buffer");
    if (buffer.fallback) throw Error("buffer {} holds no data", index);
    if (buffer.uri && !buffer.bytes) {
        buffer.bytes = ReadGltfUri(files, name, *buffer.uri);
        Spend(buffer.bytes->size(), 1);
    }
    // Without a URI, a buffer stands for the binary chunk. Either way the result points into
    // memory that this object owns, and is valid no longer than the object.
    const ByteView bytes = buffer.uri ? ByteView(*buffer.bytes) : binary;
    // A buffer that holds less than it claims was cut short, or lies about its size.
    if (double(bytes.size()) < buffer.byteLength) {
        throw Error("buffer {} holds {} bytes, fewer than the {} that its byteLength claims", index, bytes.size(),
                    buffer.byteLength);
    }
    return bytes;
}

ByteView GltfFile::Range(int buffer, std::size_t offset, std::size_t length, std::string_view what) {
    const ByteView bytes = Buffer(buffer);
    // Subtracts instead of adding offset and length, since that sum could wrap round. With 100
    // bytes and offset 90, a length of 20 exceeds the 10 left and throws.
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw Error("{} reaches beyond its buffer", what);
    return bytes.subspan(offset, length);
}

ByteView GltfFile::BufferView(int index) {
    const tinygltf::BufferView& view = ElementAt(model.bufferViews, index, "buffer view");
    const auto compressed = compressedViews.find(index);
    if (compressed == compressedViews.end()) {
        return Range(view.buffer, view.byteOffset, view.byteLength, fmt::format("buffer view {}", index));
    }
    if (const auto decoded = decodedViews.find(index); decoded != decodedViews.end()) return decoded->second;
    const MeshoptView& packed = compressed->second;
    const std::string what = fmt::format("the compressed data of buffer view {}", index);
    // The bytes come from the buffer that the compression record names, not from view.buffer,
    // which may be a fallback without data.
    const ByteView source = Range(packed.buffer, packed.byteOffset, packed.byteLength, what);
    Spend(packed.count, packed.byteStride);
    try {
        return decodedViews.emplace(index, DecodeMeshopt(source, packed)).first->second;
    } catch (const Error& error) {
        throw Error("buffer view {}: {}", index, error.what());
    }
}

std::shared_ptr<const Picture> GltfFile::Image(int index) {
    Source& image = ElementAt(images, index, "image");
    if (image.picture) return image.picture;
    // The local bytes must outlive the view of them until the picture is decoded. An image with
    // neither URI nor buffer view still has kNoIndex, for which BufferView throws.
    const Bytes read = image.uri ? ReadGltfUri(files, name, *image.uri) : Bytes();
    const ByteView bytes = image.uri ? ByteView(read) : BufferView(image.bufferView);
    Spend(bytes.size(), 1);
    image.picture = std::make_shared<const Picture>(DecodePicture(bytes, fmt::format("image {}", index)));
    return image.picture;
}

}  // namespace arshow
