#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "core/FileSource.h"
#include "core/Json.h"
#include "core/Service.h"
#include "scene/Component.h"
#include "scene/TemplateReader.h"

namespace arshow {

/// The names that templates may use: component types and the readers of resources. It is filled before the
/// first frame and only read after that, from any thread. Templates and text files are known from the start.
class Catalog : public Service<Catalog> {
public:
    Catalog();
    ~Catalog();

    /// Each type goes by the name of its class.
    template <std::derived_from<Component>... T>
    void AddComponents() {
        (AddType(ObjectKind::Of<T>(), MakerOf<T>()), ...);
    }

    /// Says how a template's JSON value becomes a resource of kind T. The reader may run on a worker.
    template <std::derived_from<Resource> T>
    void AddReader(std::function<Shared<T>(const Json& value, TemplateReader& reader)> read) {
        readers[typeid(T)] = std::move(read);
    }

    /// Says how the file of a "model" key becomes a template.
    using ModelReader = Shared<class Template> (*)(const FileSource&, const std::string& file, MemoryBudget&);
    void SetModelReader(ModelReader read) { readModel = read; }

    /// The first component on an object that is of the named type or derived from it; for clips and scripts.
    Ref<Component> FindComponent(const SceneObject& object, std::string_view type) const;
    /// Throws when no component of that name can be made.
    Ref<Component> AddComponent(SceneObject& object, std::string_view type) const;

private:
    friend class TemplateReader;

    struct ComponentType {
        ObjectKind kind;
        ComponentMaker make;  ///< None for a type that only others derive from.
    };

    template <class T>
    static ComponentMaker MakerOf() {
        if constexpr (std::default_initializable<T>) return MakeComponent<T>;
        return nullptr;
    }

    void AddType(ObjectKind kind, ComponentMaker make);

    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::type_index, std::function<Shared<Resource>(const Json&, TemplateReader&)>> readers;
    ModelReader readModel = nullptr;
};

/// A built-in resource by its file name, such as "UI/en/Save.png"; empty when there is no such file.
template <class T>
Shared<T> LoadBuiltIn(const std::string& file) {
    const auto files = BuiltInFiles();
    return files->Has(file) ? TemplateReader(*files).LoadFile<T>(file) : nullptr;
}

}  // namespace arshow
