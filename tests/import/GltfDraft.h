#pragma once

#include <nlohmann/json.hpp>

#include "animation/AnimationFixture.h"
#include "import/Gltf.h"
#include "support/Zip.h"

namespace arshow {

/// A glTF file in the making. It starts as one node with one triangle, which faces +z and has the corners
/// (0, 0, 1), (1, 0, 1) and (0, 1, 1) in accessor 0.
class GltfDraft {
public:
    GltfDraft();

    /// Each of these gives the index of what it added.
    int AddView(ByteView bytes);
    int AddTexture(const Picture& picture);
    template <class T = float>
    int AddAccessor(const char* type, const std::vector<T>& numbers, bool normalized = false) {
        const int componentType =
            std::is_same_v<T, float> ? 5126 : 5118 + 2 * sizeof(T) + std::is_unsigned_v<T>;
        const int view =
            AddView({reinterpret_cast<const std::uint8_t*>(numbers.data()), numbers.size() * sizeof(T)});
        return Describe(view, type, componentType, numbers.size(), normalized);
    }

    /// Sets the value that a JSON pointer leads to.
    GltfDraft& Set(const std::string& pointer, std::string_view value);
    Json& Primitive() { return json["meshes"][0]["primitives"][0]; }

    Bytes AsBinary() const;
    /// With its buffer in a data URI, unless it has another.
    std::string AsText() const;

    Json json;
    Bytes buffer;

private:
    int Describe(int view, const std::string& type, int componentType, std::size_t numbers, bool normalized);
};

class ImportFixture : public AnimationFixture {
protected:
    ImportFixture() { RegisterImport(catalog); }

    Ref<SceneObject> Import(ByteView bytes) {
        const auto files = OpenZip(MakeZip({{"model.glb", std::string(AsText(bytes))}}), "route");
        return ImportGltf(*files, "model.glb")->Instantiate();
    }
    Ref<SceneObject> Import(const GltfDraft& draft) { return Import(draft.AsBinary()); }
    MeshData ImportMesh(const GltfDraft& draft) {
        return Import(draft)->GetBelow<MeshRenderer>()->mesh->Data();
    }
};

}  // namespace arshow
