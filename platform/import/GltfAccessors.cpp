/*
 * Turns accessors into flat lists of floats, kept by accessor index. Read decodes one on first
 * use, through Decode, Unpack and, where it is sparse, ApplySparse, and answers from the kept
 * numbers afterwards. Supply stores numbers that were decoded elsewhere, so it has to run before
 * the first Read of that accessor, which would otherwise decode what the file itself holds.
 */
#include "import/GltfAccessors.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace arshow {
namespace {

/// How elements lie in a buffer view.
struct Layout {
    int componentType = 0;
    bool normalized = false;
    std::size_t width = 1;
    std::size_t count = 0;
    std::size_t offset = 0;
    /// 0 when they are packed.
    std::size_t stride = 0;
};

template <class T>
std::vector<float> UnpackAs(ByteView bytes, const Layout& layout) {
    const std::size_t size = layout.width * sizeof(T);
    const std::size_t stride = layout.stride > 0 ? layout.stride : size;
    // Has to come before the range check, where count - 1 would wrap around for zero elements.
    if (layout.count == 0) return {};
    // The offset is compared first, so that the subtraction on the right cannot wrap. The last
    // element needs its own size only, not a whole stride: three elements of 12 bytes at stride 16
    // need 2 * 16 + 12 = 44 bytes, not 48.
    if (layout.offset > bytes.size() || (layout.count - 1) * stride + size > bytes.size() - layout.offset) {
        throw Error("it reaches beyond its buffer view");
    }
    // Floats ignore the flag, since they have no integer range to be divided by.
    const bool normalized = layout.normalized && std::is_integral_v<T>;
    std::vector<float> values;
    values.reserve(layout.count * layout.width);
    for (std::size_t element = 0; element < layout.count; ++element) {
        for (std::size_t part = 0; part < layout.width; ++part) {
            T raw;
            // Copied rather than cast, since an element may lie at an address that is not aligned
            // for T.
            std::memcpy(&raw, &bytes[layout.offset + element * stride + part * sizeof(T)], sizeof(T));
            const float value = CheckedNumber(raw);
            // A signed type reaches one step further below zero than above: the byte -128 gives
            // -128 / 127, about -1.008, and is held at -1. An unsigned 255 gives exactly 1.
            values.push_back(normalized ? std::max(value / float(std::numeric_limits<T>::max()), -1.0f)
                                        : value);
        }
    }
    return values;
}

std::vector<float> Unpack(ByteView bytes, const Layout& layout) {
    switch (layout.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return UnpackAs<std::int8_t>(bytes, layout);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return UnpackAs<std::uint8_t>(bytes, layout);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return UnpackAs<std::int16_t>(bytes, layout);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return UnpackAs<std::uint16_t>(bytes, layout);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return UnpackAs<std::uint32_t>(bytes, layout);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return UnpackAs<float>(bytes, layout);
        default:
            throw Error("its component type {} is unknown", layout.componentType);
    }
}

}  // namespace

Vector4 GltfNumbers::At(std::size_t index) const {
    Vector4 element(1);
    // With width 3 and index 1, parts 0 to 2 come from values[3] to values[5], and w stays 1.
    // Elements wider than four, such as matrices, lose the rest here.
    for (std::size_t part = 0; part < std::min<std::size_t>(width, 4); ++part) {
        element[int(part)] = values[index * width + part];
    }
    return element;
}

const GltfNumbers& GltfAccessors::Read(int index, std::initializer_list<std::size_t> widths) {
    const tinygltf::Accessor& accessor = ElementAt(file.Model().accessors, index, "accessor");
    try {
        // Later insertions into a std::map leave its elements where they are, so a caller may hold
        // the results of several reads at once. A vector or a flat map would break that.
        if (!decoded.contains(index)) decoded.emplace(index, Decode(accessor));
        const GltfNumbers& numbers = decoded.at(index);
        // Checked on each read, not just when decoding, because two uses of one accessor may
        // expect different widths.
        if (std::ranges::count(widths, numbers.width) == 0) throw Error("its type does not fit its use");
        return numbers;
    } catch (const Error& error) {
        throw Error("accessor {}: {}", index, error.what());
    }
}

std::size_t GltfAccessors::Width(int index) const {
    const tinygltf::Accessor& accessor = ElementAt(file.Model().accessors, index, "accessor");
    return std::size_t(tinygltf::GetNumComponentsInType(accessor.type));
}

void GltfAccessors::Supply(int index, GltfNumbers numbers) {
    const tinygltf::Accessor& accessor = ElementAt(file.Model().accessors, index, "accessor");
    // Both have to match, since readers trust the declared count and width as much as the decoded
    // numbers.
    if (numbers.width != Width(index) || numbers.Count() != accessor.count) {
        throw Error("accessor {}: it declares {} elements, and the compressed data holds {}", index,
                    accessor.count, numbers.Count());
    }
    file.Spend(accessor.count, numbers.width * sizeof(float));
    decoded.insert_or_assign(index, std::move(numbers));
}

GltfNumbers GltfAccessors::Decode(const tinygltf::Accessor& accessor) {
    GltfNumbers numbers{.width = std::size_t(tinygltf::GetNumComponentsInType(accessor.type))};
    // The count comes from the file, so it is limited and charged to the budget before any memory
    // is taken for it.
    if (accessor.count > kMaxElements) throw Error("it is too large");
    file.Spend(accessor.count, numbers.width * sizeof(float));
    if (accessor.bufferView == kNoIndex) {
        // Without a buffer view all numbers are zero, which the sparse ones may then replace.
        numbers.values.resize(accessor.count * numbers.width);
    } else {
        const ByteView bytes = file.BufferView(accessor.bufferView);
        numbers.values =
            Unpack(bytes, {accessor.componentType, accessor.normalized, numbers.width, accessor.count,
                           accessor.byteOffset, file.Model().bufferViews[accessor.bufferView].byteStride});
    }
    if (accessor.sparse.isSparse) ApplySparse(accessor, numbers);
    return numbers;
}

void GltfAccessors::ApplySparse(const tinygltf::Accessor& accessor, GltfNumbers& numbers) {
    const auto& sparse = accessor.sparse;
    const std::size_t count = sparse.count;
    if (count > accessor.count) throw Error("it has more sparse elements than elements");
    // The indices pass through the same unpacking as values, so their range in the buffer view is
    // checked too. They are packed, of width 1 and never normalised.
    const std::vector<float> places =
        Unpack(file.BufferView(sparse.indices.bufferView),
               {sparse.indices.componentType, false, 1, count, std::size_t(sparse.indices.byteOffset)});
    const std::vector<float> values = Unpack(file.BufferView(sparse.values.bufferView),
                                             {accessor.componentType, accessor.normalized, numbers.width,
                                              count, std::size_t(sparse.values.byteOffset)});
    for (std::size_t index = 0; index < count; ++index) {
        // With 10 elements, 9 is the last place allowed and 10 throws. Negative places can come
        // from a signed component type.
        if (places[index] < 0 || places[index] >= float(accessor.count))
            throw Error("a sparse index is out of range");
        // Replaces the whole element. If a place occurs twice, the later one wins.
        std::copy_n(&values[index * numbers.width], numbers.width,
                    &numbers.values[std::size_t(places[index]) * numbers.width]);
    }
}

}  // namespace arshow
