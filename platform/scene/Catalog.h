#pragma once

#include <functional>
#include <string>

#include "core/FileSource.h"
#include "core/Json.h"
#include "core/Service.h"
#include "scene/Component.h"

namespace arshow {

/// What a resource's reader is given: the files of the template being read, and the other resources in them.
class TemplateReader {
public:
    explicit TemplateReader(const FileSource& files);

    const FileSource& Files() const;

    /// The resource that a JSON value stands for. One name always gives the same resource, so two fields can
    /// share it. For every kind but templates, a name ending in ".json" stands for the value that file holds.
    template <class T>
    Shared<T> Load(const Json& value);
    template <class T>
    Shared<T> LoadFile(const std::string& name);

    /// Reads a JSON object into fields, strictly, as for a component; links are not allowed.
    void ReadFields(const Json& object, FieldList& fields);
};

/// The names that templates may use: component types and the readers of resources. It is filled before the
/// first frame and only read after that, from any thread. Templates and text files are known from the start.
class Catalog : public Service<Catalog> {
public:
    Catalog();
    ~Catalog();

    /// Each type goes by the name of its class.
    template <std::derived_from<Component>... T>
    void AddComponents();

    /// Says how a template's JSON value becomes a resource of kind T. The reader may run on a worker.
    template <std::derived_from<Resource> T>
    void AddReader(std::function<Shared<T>(const Json& value, TemplateReader& reader)> read);

    /// Says how the file of a "model" key becomes a template.
    void SetModelReader(
        std::function<Shared<class Template>(const FileSource&, const std::string& file)> read);

    /// The first component on an object that is of the named type or derived from it; for clips and scripts.
    Ref<Component> FindComponent(const SceneObject& object, std::string_view type) const;
};

/// A built-in resource by its file name, such as "UI/en/Save.png"; empty when there is no such file.
template <class T>
Shared<T> LoadBuiltIn(const std::string& file);

}  // namespace arshow
