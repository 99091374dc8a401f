#pragma once

#include <map>

#include "import/GltfFile.h"

namespace arshow {

/// The numbers of one accessor, whatever their type and layout in the file. All are finite.
struct GltfNumbers {
    std::size_t Count() const { return values.size() / width; }
    /// Parts that an element lacks are 1.
    Vector4 At(std::size_t index) const;

    std::size_t width = 1;
    std::vector<float> values;
};

/// Reads accessors, each once: interleaved, sparse, normalised or without a buffer view.
class GltfAccessors {
public:
    explicit GltfAccessors(GltfFile& file) : file(file) {}

    /// Throws unless the accessor lies within its buffer and its elements have one of the widths.
    const GltfNumbers& Read(int index, std::initializer_list<std::size_t> widths);
    /// How many numbers each element of the accessor has.
    std::size_t Width(int index) const;
    /// Gives an accessor the numbers that were decoded for it elsewhere, if they fit what it declares.
    void Supply(int index, GltfNumbers numbers);

private:
    GltfNumbers Decode(const tinygltf::Accessor& accessor);
    void ApplySparse(const tinygltf::Accessor& accessor, GltfNumbers& numbers);

    GltfFile& file;
    std::map<int, GltfNumbers> decoded;
};

/// glTF is right-handed. Negating z turns its space into ours, and these are what that does to each kind of
/// value.
inline Vector3 FromGltfVector(Vector3 vector) { return {vector.x, vector.y, -vector.z}; }
inline Vector4 FromGltfRotation(Vector4 xyzw) { return {-xyzw.x, -xyzw.y, xyzw.z, xyzw.w}; }
inline Matrix FromGltfMatrix(const Matrix& matrix) {
    const Matrix mirror = Compose({}, {}, {1, 1, -1});
    return mirror * matrix * mirror;
}

}  // namespace arshow
