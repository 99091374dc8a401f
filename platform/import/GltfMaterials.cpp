/*
 * Turns the file's material descriptions into render materials, on request and by index. Surface
 * converts a material at its first use and keeps it, along with the one set of texture coordinates
 * that its mesh must supply. Conversion fetches textures through a second cache, so materials that
 * use the same image with the same sampler share one texture. Extension values are optional
 * throughout and fall back to a default when they are missing or of the wrong type.
 */
#include "import/GltfMaterials.h"

#include <algorithm>

namespace arshow {
namespace {

constexpr std::size_t kBytesOfTexel = 4;

/// A null value when the extension or its member is not there.
tinygltf::Value ExtensionMember(const tinygltf::ExtensionMap& extensions, const char* name, const char* key) {
    const auto found = extensions.find(name);
    return found != extensions.end() && found->second.Has(key) ? found->second.Get(key) : tinygltf::Value();
}

float NumberOr(const tinygltf::Value& value, float absent) {
    return value.IsNumber() ? CheckedNumber(value.GetNumberAsDouble()) : absent;
}

int IndexOr(const tinygltf::Value& value, int absent) {
    return value.IsInt() ? value.GetNumberAsInt() : absent;
}

Vector2 PairOr(const tinygltf::Value& value, float absent) {
    // A value that is not an array has length 0, so a missing pair falls back as a whole; a single
    // bad number falls back alone.
    if (value.ArrayLen() != 2) return Vector2(absent);
    return {NumberOr(value.Get(0), absent), NumberOr(value.Get(1), absent)};
}

float Share(double number) { return float(std::clamp(number, 0.0, 1.0)); }

Color ColorOf(const std::vector<double>& linear) {
    // Three numbers, as in an emissive factor, leave alpha at 1; any beyond four are ignored.
    Vector4 color(0, 0, 0, 1);
    for (std::size_t part = 0; part < std::min<std::size_t>(linear.size(), 4); ++part) {
        color[int(part)] = Share(linear[part]);
    }
    return FromLinear(color);
}

Blending BlendingOf(const std::string& alphaMode) {
    if (alphaMode == "BLEND") return Blending::Transparent;
    return alphaMode == "MASK" ? Blending::Cutout : Blending::Opaque;
}

Wrap WrapOf(int mode) {
    if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return Wrap::Clamp;
    return mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? Wrap::Mirror : Wrap::Repeat;
}

/// Takes the coordinates from one of a material's textures, if the material has that one.
void TakeCoordinates(const auto& use, GltfSurface& surface) {
    if (use.index == kNoIndex) return;
    const auto member = [&](const char* key) {
        return ExtensionMember(use.extensions, "KHR_texture_transform", key);
    };
    const float turn = NumberOr(member("rotation"), 0);
    const Vector2 scale = PairOr(member("scale"), 1);
    surface.uvSet = IndexOr(member("texCoord"), use.texCoord);
    // The columns multiply u, v and 1, so coordinates are scaled, then turned, then shifted.
    // Without a turn, scale (2, 2) and offset (0.5, 0) take (0.25, 0.5) to (1, 1).
    surface.uvTransform = {Vector2(std::cos(turn), -std::sin(turn)) * scale.x,
                           Vector2(std::sin(turn), std::cos(turn)) * scale.y, PairOr(member("offset"), 0)};
}

}  // namespace

const GltfSurface& GltfMaterials::Surface(int index) {
    if (!surfaces.contains(index)) {
        // The right side is evaluated before the entry is made, so a conversion that throws leaves
        // nothing behind. Entries of a map do not move, which keeps returned references valid.
        surfaces[index] =
            index == kNoIndex ? Convert({}) : Convert(ElementAt(file.Model().materials, index, "material"));
    }
    return surfaces[index];
}

GltfSurface GltfMaterials::Convert(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    const auto material = Make<Material>();
    material->name = source.name;
    material->shading = source.extensions.contains("KHR_materials_unlit") ? Shading::Unlit : Shading::Lit;
    material->blending = BlendingOf(source.alphaMode);
    material->alphaCutoff = CheckedNumber(source.alphaCutoff);
    material->doubleSided = source.doubleSided;
    material->color = ColorOf(pbr.baseColorFactor);
    material->texture = TextureAt(pbr.baseColorTexture.index);
    if (material->shading == Shading::Lit) {
        material->metallic = Share(pbr.metallicFactor);
        material->roughness = Share(pbr.roughnessFactor);
        material->metallicRoughnessTexture = TextureAt(pbr.metallicRoughnessTexture.index);
        material->normalTexture = TextureAt(source.normalTexture.index);
        material->normalScale = CheckedNumber(source.normalTexture.scale);
        material->emission = ColorOf(source.emissiveFactor);
        material->emissionStrength = NumberOr(
            ExtensionMember(source.extensions, "KHR_materials_emissive_strength", "emissiveStrength"), 1);
        material->emissionTexture = TextureAt(source.emissiveTexture.index);
    }

    // The last that is there wins.
    GltfSurface surface{material};
    // Each call replaces both the set and the transform, so the base colour texture has to come
    // last to overrule the others. A material with just a normal map keeps that map's coordinates.
    TakeCoordinates(pbr.metallicRoughnessTexture, surface);
    TakeCoordinates(source.normalTexture, surface);
    TakeCoordinates(source.emissiveTexture, surface);
    TakeCoordinates(pbr.baseColorTexture, surface);
    return surface;
}

Shared<Texture> GltfMaterials::TextureAt(int index) {
    if (index == kNoIndex) return nullptr;
    const tinygltf::Texture& source = ElementAt(file.Model().textures, index, "texture");
    const int image =
        IndexOr(ExtensionMember(source.extensions, "EXT_texture_webp", "source"), source.source);
    if (image == kNoIndex) return nullptr;

    // The entry starts out null and is filled below; if loading the image throws, it stays null
    // and the next call tries again.
    Shared<Texture>& texture = textures[{image, source.sampler}];
    if (texture) return texture;
    const tinygltf::Sampler sampler = source.sampler == kNoIndex
                                          ? tinygltf::Sampler()
                                          : ElementAt(file.Model().samplers, source.sampler, "sampler");
    // These two filters ask for no mipmaps. The others, and a sampler that names none, get them.
    const bool oneLevel = sampler.minFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ||
                          sampler.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR;
    texture = Make<PictureTexture>(file.Image(image),
                                   oneLevel ? PictureTexture::Mipmaps::Off : PictureTexture::Mipmaps::On);
    texture->name = source.name;
    texture->wrapU = WrapOf(sampler.wrapS);
    texture->wrapV = WrapOf(sampler.wrapT);
    texture->smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;

    // The cast comes first so that the product is computed in std::size_t: 1024 by 1024 texels are
    // charged as 4 MiB.
    file.Spend(std::size_t(texture->Width()) * texture->Height(), kBytesOfTexel);
    return texture;
}

}  // namespace arshow
