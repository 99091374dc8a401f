/*
 * Turns a template's JSON into a tree of objects. BuildObject goes through the tree depth first:
 * an object may start as a copy of another file's root, then gets its own settings, components and
 * children. Components are created on the way, but their fields wait in `unread` until Build has
 * the whole tree, so that they can refer to any part of it. The JSON must therefore live until
 * Build returns. Sizes are added up in the reader, not per builder.
 */
#include "scene/TemplateBuilder.h"

#include <algorithm>

#include "core/Error.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

/// Templates that include each other multiply, so a few small files could fill the memory.
constexpr std::size_t kMaxParts = 100'000;

// BuildObject checks an object's keys against this list, so a new key has to be added here as
// well.
constexpr std::string_view kKeys[] = {"name", "active", "position", "rotation",   "scale",   "layer",
                                      "tag",  "model",  "template", "components", "children"};

template <class T>
std::optional<T> ReadKey(const JsonReader& object, std::string_view key) {
    // Stays empty when the key is absent, which lets callers keep what a copied root brought
    // along.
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
    // A single number scales all axes alike: 2 becomes (2, 2, 2).
    json.Read(scale.x);
    return Vector3(scale.x);
}

/// The parts of a model or an included template have no keys of their own, so they take their root's layer.
void SetLayerOfTree(SceneObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.Children()) SetLayerOfTree(*child, layer);
}

std::string NameOfType(const Component& component) { return TypeName(typeid(component)); }

std::size_t BytesOf(const Value& value) {
    // Each nested value counts its own size too, so a list of the texts "ab" and "cde" comes to
    // three times the size of a Value plus 5.
    std::size_t bytes = sizeof value;
    if (const auto* text = std::get_if<std::string>(&value)) bytes += text->size();
    if (const auto* list = std::get_if<ValueList>(&value)) {
        for (const Value& element : *list) bytes += BytesOf(element);
    }
    if (const auto* map = std::get_if<ValueMap>(&value)) {
        for (const auto& [key, member] : *map) bytes += BytesOf(member);
    }
    return bytes;
}

/// Copies share resources, but each has texts and lists of its own.
std::size_t BytesOfCopy(const SceneObject& object) {
    std::size_t bytes = object.name.size() + object.tag.size();
    for (const auto& component : object.Components()) bytes += BytesOf(FieldList::Of(*component).GetAll());
    return bytes;
}

void ReadSettings(const JsonReader& json, SceneObject& object) {
    object.tag = ReadKey<std::string>(json, "tag").value_or(object.tag);
    if (const auto layer = ReadKey<int>(json, "layer")) {
        if (*layer < 0 || *layer > 31) json.Member("layer").value().Refuse("from 0 to 31");
        // BuildObject adds the object's own children after this, so the layer reaches the copied
        // parts but not those children.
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
    // Runs after the whole tree is built, as a field may name an object that comes later in the
    // JSON.
    for (const auto& [component, fields] : unread) {
        const auto place = fmt::format("{}: {}", PlaceOf(*component->Self()), NameOfType(*component));
        FieldList::Of(*component).Read(JsonReader(*fields, Reading::Strict, place), {reader, &root}, "type");
    }
    return result;
}

void TemplateBuilder::BuildObject(const Json& content, SceneObject& object) {
    Count(1);
    const auto name = ReadKey<std::string>(JsonReader(content, Reading::Strict, PlaceOf(object)), "name");
    object.name = name.value_or(object.name);
    // Made after the name is set, so that its errors give the object's real path. The reader above
    // had to do without the name.
    const JsonReader json(content, Reading::Strict, PlaceOf(object));
    json.ExpectOnly(kKeys);

    const auto model = json.Member("model");
    const auto included = json.Member("template");
    if (model && included) json.Refuse("made from a model or from a template, not from both");
    if (model || included) StartFrom(model ? *model : *included, object);
    // StartFrom has replaced the name with that of the copied root. The object's own name wins,
    // and without one the root's stays.
    object.name = name.value_or(object.name);
    // The copy brought the origin of its source. This object now belongs to the template being
    // built, while the copied parts below it still name their source.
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
    // Counted before anything is copied, so that a limit stops the work before the memory is used.
    // A part with two components counts as 3.
    source->Root()->Walk(Among::All, [this](const SceneObject& part) {
        Count(1 + part.components.size());
        reader.budget.Spend(BytesOfCopy(part));
        return false;
    });
    // Fills the existing object instead of adding a child, so it keeps its place in the tree.
    source->Root()->CopyInto(object);
}

void TemplateBuilder::BuildComponents(const JsonReader& list, SceneObject& object) {
    // Taken before the loop, so it holds the components that came with the copied root and none
    // that the list adds.
    auto inherited = object.Components();
    for (const JsonReader& json : list.Elements()) {
        Count(1);
        const auto type = ReadKey<std::string>(json, "type");
        if (!type) json.Refuse("given a \"type\"");
        const auto same = std::ranges::find_if(
            inherited, [&](const Ref<Component>& component) { return NameOfType(*component) == *type; });
        if (same == inherited.end()) {
            unread.push_back(
                {AtPath(json, [&] { return Catalog::Get().AddComponent(object, *type); }), &json.Value()});
        } else {
            unread.push_back({*same, &json.Value()});
            // Each inherited component is matched once. If the root has one of a type and the list
            // names that type twice, the first entry sets its fields and the second adds another
            // component.
            inherited.erase(same);
        }
    }
}

void TemplateBuilder::Count(std::size_t parts) {
    // The sum is kept in the reader, so it goes on across the builders that share it. Exactly
    // 100,000 parts pass, and one more throws.
    reader.partsMade += parts;
    if (reader.partsMade > kMaxParts)
        throw Error("{} has more than {} objects and components", *origin, kMaxParts);
}

std::string TemplateBuilder::PlaceOf(const SceneObject& object) const {
    return *origin + ": " + object.Path();
}

}  // namespace arshow
