/*
 * Teaches the catalog to build the rendering components and resources from JSON templates.
 * RegisterRender() adds the components and the readers for meshes, materials, sprites and render
 * textures; RegisterTextures() adds the one for textures, with a decoder supplied by the caller.
 * The readers lean on each other through TemplateReader: a sprite loads a texture, and a texture
 * with a size is passed on as a render texture, so templates that use these need both
 * registrations.
 */
#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "render/Graphics.h"
#include "render/Light.h"
#include "render/MeshRenderer.h"
#include "render/SpriteRenderer.h"
#include "render/WorldText.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

constexpr float kMaxRenderTextureSide = 4096;
constexpr std::size_t kBytesOfRenderedTexel = 8;  // Colour and depth.

template <class T>
T ReadObject(const Json& value, TemplateReader& reader) {
    // The field list refers to this local object, so the reading has to be finished before it is
    // returned.
    T object;
    FieldList fields = FieldList::Of(object);
    reader.ReadFields(value, fields);
    return object;
}

Shared<Mesh> ReadMesh(const Json& value, TemplateReader&) {
    static constexpr std::pair<const char*, Primitive> kPrimitives[] = {
        {"quad", Primitive::Quad},     {"plane", Primitive::Plane},       {"cube", Primitive::Cube},
        {"sphere", Primitive::Sphere}, {"cylinder", Primitive::Cylinder}, {"cone", Primitive::Cone}};
    for (const auto& [name, primitive] : kPrimitives) {
        // A value that is no string matches none of the names and ends in the error below.
        if (value == name) return PrimitiveMesh(primitive);
    }
    throw Error("A mesh is one of quad, plane, cube, sphere, cylinder and cone");
}

Shared<Material> ReadMaterial(const Json& value, TemplateReader& reader) {
    return Make<Material>(ReadObject<Material>(value, reader));
}

Shared<Sprite> ReadSprite(const Json& value, TemplateReader& reader) {
    auto sprite = value.is_string() ? Make<Sprite>(reader.Load<Texture>(value))
                                    : Make<Sprite>(ReadObject<Sprite>(value, reader));
    // Both forms have a texture by now: a string was loaded as one, and the object form lists it
    // as required.
    sprite->name = sprite->texture->name;
    return sprite;
}

struct RenderTextureForm {
    void Fields(FieldList& fields) { fields.Add("size", size); }

    Vector2 size;
};

Shared<RenderTexture> ReadRenderTexture(const Json& value, TemplateReader& reader) {
    const Vector2 size = ReadObject<RenderTextureForm>(value, reader).size;
    // Clamping changes a size that is out of range on either axis: 5000x100 would become 4096x100,
    // differs and is refused.
    if (glm::clamp(size, 1.0f, kMaxRenderTextureSide) != size) {
        throw Error("A render texture's size lies between 1 and {}", kMaxRenderTextureSide);
    }
    // Charged before the texture is made: 1024x512 counts as 524288 texels of 8 bytes.
    reader.Budget().Spend(std::size_t(size.x * size.y), kBytesOfRenderedTexel);
    return Make<RenderTexture>(Size(size));
}

struct PictureTextureForm {
    void Fields(FieldList& fields) { fields.Add("file", file).Add("wrap", wrap).Add("smooth", smooth); }

    std::string file;
    Wrap wrap = Wrap::Clamp;
    bool smooth = true;
};

}  // namespace

void RegisterRender(Catalog& catalog) {
    catalog.AddComponents<Camera, Light, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, WorldText>();
    catalog.AddReader<Mesh>(ReadMesh);
    catalog.AddReader<Material>(ReadMaterial);
    catalog.AddReader<Sprite>(ReadSprite);
    catalog.AddReader<RenderTexture>(ReadRenderTexture);
}

void RegisterTextures(Catalog& catalog, std::function<Picture(ByteView, const std::string& name)> decode) {
    catalog.AddReader<Texture>(
        [decode = std::move(decode)](const Json& value, TemplateReader& reader) -> Shared<Texture> {
            // On a JSON string contains() is false, so a plain file name goes on to the picture
            // branch.
            if (value.contains("size")) return reader.Load<RenderTexture>(value);

            // A bare file name leaves wrap and smooth at the form's defaults.
            const auto form = value.is_string() ? PictureTextureForm{value.get<std::string>()}
                                                : ReadObject<PictureTextureForm>(value, reader);
            Picture picture = decode(reader.ReadFile(form.file), form.file);
            // The size in bytes is known only once the file is decoded, and has to be read before
            // the picture is moved away.
            reader.Budget().Spend(picture.pixels.size());
            auto texture = Make<PictureTexture>(std::move(picture));
            texture->name = StemOf(form.file);
            texture->wrapU = texture->wrapV = form.wrap;
            texture->smooth = form.smooth;
            return texture;
        });
}

}  // namespace arshow
