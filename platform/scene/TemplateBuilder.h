#pragma once

#include "core/JsonReader.h"
#include "scene/Component.h"
#include "scene/Template.h"

namespace arshow {

/// Turns the JSON of one template into its objects: first the whole tree, then the components' fields, so
/// that a link finds its target wherever that is.
class TemplateBuilder {
public:
    /// `origin` is what errors call the template.
    TemplateBuilder(TemplateReader& reader, std::string origin);

    Shared<Template> Build(const Json& json, std::string name);

private:
    struct Unread {
        Ref<Component> component;
        const Json* fields = nullptr;
    };

    void BuildObject(const Json& content, SceneObject& object);
    void StartFrom(const JsonReader& file, SceneObject& object);
    void BuildComponents(const JsonReader& list, SceneObject& object);
    void Count(std::size_t parts);
    std::string PlaceOf(const SceneObject& object) const;

    TemplateReader& reader;
    std::shared_ptr<const std::string> origin;
    std::vector<Unread> unread;
};

}  // namespace arshow
