#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/FileSource.h"
#include "core/Json.h"
#include "core/MemoryBudget.h"
#include "scene/Resource.h"

namespace arshow {

class FieldList;
class Template;

/// What a resource's reader is given: the files of the template being read, and the other resources in them.
class TemplateReader {
public:
    explicit TemplateReader(const FileSource& files, MemoryBudget budget = MemoryBudget())
        : files(files), budget(budget) {}

    /// The content of a file, counted against the budget.
    Bytes ReadFile(const std::string& name);
    /// A reader spends on what it makes of a file, such as pixels and samples.
    MemoryBudget& Budget() { return budget; }

    /// The resource that a JSON value stands for. One name always gives the same resource, so two fields can
    /// share it. For every kind but templates, a name ending in ".json" stands for the value that file holds.
    template <class T>
    Shared<T> Load(const Json& value) {
        return LoadValue(value, KindOf<T>()).template As<T>();
    }
    template <class T>
    Shared<T> LoadFile(const std::string& name) {
        return LoadNamed(name, KindOf<T>()).template As<T>();
    }

    /// Reads a JSON object into fields, strictly, as for a component; links are not allowed.
    void ReadFields(const Json& object, FieldList& fields);

private:
    friend class TemplateBuilder;

    struct Kind {
        const std::type_info& type;
        bool (*covers)(const Resource* resource);
    };

    struct Step {
        const std::type_info* type;
        std::string name;  ///< Empty for a value written in place.
    };

    template <class T>
    static Kind KindOf() {
        return {typeid(T),
                [](const Resource* resource) { return dynamic_cast<const T*>(resource) != nullptr; }};
    }

    Shared<Resource> LoadValue(const Json& value, Kind kind);
    Shared<Resource> LoadNamed(const std::string& name, Kind kind);
    Shared<Resource> Take(const Step& step, const Json& value);
    Shared<Resource> Read(const Step& step, const Json& value);
    Shared<Template> ReadModel(const std::string& file);
    std::shared_ptr<const Json> ReadJsonFile(const std::string& name, const std::string& origin);

    const FileSource& files;
    MemoryBudget budget;
    std::multimap<std::string, Shared<Resource>> loaded;
    std::vector<Step> underWay;  ///< The resources being read, outermost first.
    std::size_t partsMade = 0;   ///< Objects and components, in all the templates read so far.
};

}  // namespace arshow
