#include "scene/TemplateBuilder.h"

#include <algorithm>

#include "core/Error.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

/// Templates that include each other multiply, so a few small files could fill the memory.
constexpr std::size_t kMaxParts = 100'000;

constexpr std::string_view kKeys[] = {"name", "active", "position", "rotation",   "scale",   "layer",
                                      "tag",  "model",  "template", "components", "children"};

template <class T>
std::optional<T> ReadKey(const JsonReader& object, std::string_view key) {
    std::optional<T> value;
    if (const auto member = object.Member(key)) ReadValue(*member, value);
    return value;
}

Vector3 ReadScale(const JsonReader& json) {
    Vector3 scale;
    if (!json.IsNumber()) {
        json.Read(scale);
        return scale;
    }
    json.Read(scale.x);
    return Vector3(scale.x);
}

/// The parts of a model or an included template have no keys of their own, so they take their root's layer.
void SetLayerOfTree(SceneObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.Children()) SetLayerOfTree(*child, layer);
}

void ReadSettings(const JsonReader& json, SceneObject& object) {
    object.tag = ReadKey<std::string>(json, "tag").value_or(object.tag);
    if (const auto layer = ReadKey<int>(json, "layer")) {
        if (*layer < 0 || *layer > 31) json.Member("layer")->Refuse("from 0 to 31");
        SetLayerOfTree(object, *layer);
    }
    if (const auto active = ReadKey<bool>(json, "active")) object.SetActive(*active);
    if (const auto position = ReadKey<Vector3>(json, "position")) object.SetLocalPosition(*position);
    if (const auto angles = ReadKey<Vector3>(json, "rotation")) object.SetLocalEulerAngles(*angles);
    if (const auto scale = json.Member("scale")) object.SetLocalScale(ReadScale(*scale));
}

}  // namespace

TemplateBuilder::TemplateBuilder(TemplateReader& reader, std::string origin)
    : reader(reader), origin(std::make_shared<const std::string>(std::move(origin))) {}

Shared<Template> TemplateBuilder::Build(const Json& json, std::string name) {
    const auto result = Make<Template>(std::move(name));
    SceneObject& root = *result->Root();
    BuildObject(json, root);
    for (const auto& [component, fields] : unread) {
        const auto place =
            fmt::format("{}: {}", PlaceOf(*component->Self()), TypeName(typeid(*component.Get())));
        FieldList::Of(*component).Read(JsonReader(*fields, Reading::Strict, place), {reader, &root}, "type");
    }
    return result;
}

void TemplateBuilder::BuildObject(const Json& content, SceneObject& object) {
    Count(1);
    const auto name = ReadKey<std::string>(JsonReader(content, Reading::Strict, PlaceOf(object)), "name");
    object.name = name.value_or(object.name);
    const JsonReader json(content, Reading::Strict, PlaceOf(object));
    json.ExpectOnly(kKeys);

    const auto model = json.Member("model");
    const auto included = json.Member("template");
    if (model && included) json.Refuse("made from a model or from a template, not from both");
    if (model || included) StartFrom(model ? *model : *included, object);
    object.name = name.value_or(object.name);
    object.origin = origin;

    ReadSettings(json, object);
    if (const auto components = json.Member("components")) BuildComponents(*components, object);
    if (const auto children = json.Member("children")) {
        for (const JsonReader& child : children->Elements()) BuildObject(child.Value(), *object.AddChild(""));
    }
}

void TemplateBuilder::StartFrom(const JsonReader& file, SceneObject& object) {
    if (!file.IsText()) file.Refuse("a file name");
    Shared<Template> source;
    ReadField(file, source, {reader});
    source->Root()->Walk(Among::All, [this](const SceneObject& part) {
        Count(1 + part.components.size());
        return false;
    });
    source->Root()->CopyInto(object);
}

void TemplateBuilder::BuildComponents(const JsonReader& list, SceneObject& object) {
    auto inherited = object.Components();
    for (const JsonReader& json : list.Elements()) {
        Count(1);
        const auto type = ReadKey<std::string>(json, "type");
        if (!type) json.Refuse("given a \"type\"");
        const auto same = std::ranges::find_if(inherited, [&](const Ref<Component>& component) {
            return TypeName(typeid(*component.Get())) == *type;
        });
        if (same == inherited.end()) {
            unread.push_back(
                {AtPath(json, [&] { return Catalog::Get().AddComponent(object, *type); }), &json.Value()});
        } else {
            unread.push_back({*same, &json.Value()});
            inherited.erase(same);
        }
    }
}

void TemplateBuilder::Count(std::size_t parts) {
    reader.partsMade += parts;
    if (reader.partsMade > kMaxParts)
        throw Error("{} has more than {} objects and components", *origin, kMaxParts);
}

std::string TemplateBuilder::PlaceOf(const SceneObject& object) const {
    return *origin + ": " + object.Path();
}

}  // namespace arshow
