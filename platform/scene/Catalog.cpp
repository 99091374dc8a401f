/*
 * Keeps component types under their names, to find or attach them by name, and registers the
 * reader of text files at construction.
 */
#include "scene/Catalog.h"

#include "core/Error.h"

namespace arshow {
namespace {

Shared<TextFile> ReadTextFile(const Json& value, TemplateReader& reader) {
    const auto file = Make<TextFile>();
    ReadValue(value, file->name, Reading::Strict, "The name of a text file");
    file->text = AsText(reader.ReadFile(file->name));
    return file;
}

}  // namespace

Catalog::Catalog() { AddReader<TextFile>(ReadTextFile); }

Catalog::~Catalog() = default;

void Catalog::AddType(ObjectKind kind, ComponentMaker make) {
    // If a name comes twice, the first entry stays.
    types.emplace(TypeName(kind.type), ComponentType{kind, make});
}

Ref<Component> Catalog::FindComponent(const SceneObject& object, std::string_view type) const {
    const auto known = types.find(type);
    // An unknown name gives null, just like a component that the object lacks; AddComponent()
    // throws instead.
    return known == types.end() ? nullptr : static_cast<Component*>(object.First(known->second.kind));
}

Ref<Component> Catalog::AddComponent(SceneObject& object, std::string_view type) const {
    const auto known = types.find(type);
    // A type without a maker can be found but not added.
    if (known == types.end() || !known->second.make) throw Error("There is no component \"{}\"", type);
    return static_cast<Component*>(object.Attach(known->second.make));
}

}  // namespace arshow
