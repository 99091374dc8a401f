/*
 * Turns the names and JSON values in a template into resources. Named or written in place, each
 * goes through Take(), which records the step in `underWay`, and on to Read(), which picks the
 * model reader, a TemplateBuilder or a reader from the catalog. The last two are given this object
 * and can ask it for more, so the calls nest, and `underWay` bounds them.
 */
#include "scene/TemplateReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "scene/Catalog.h"
#include "scene/TemplateBuilder.h"

namespace arshow {
namespace {

constexpr std::size_t kMaxSteps = 16;
constexpr std::size_t kBytesMadeOfJsonByte = 32;

}  // namespace

Bytes TemplateReader::ReadFile(const std::string& name) {
    Bytes content = files.Read(name);
    budget.Spend(content.size());
    return content;
}

void TemplateReader::ReadFields(const Json& object, FieldList& fields) {
    const std::string what = underWay.empty() ? "The object" : TypeName(*underWay.back().type);
    fields.Read(JsonReader(object, Reading::Strict, what), {*this});
}

Shared<Resource> TemplateReader::LoadValue(const Json& value, Kind kind) {
    return value.is_string() ? LoadNamed(value.get<std::string>(), kind) : Take({&kind.type}, value);
}

Shared<Resource> TemplateReader::LoadNamed(const std::string& name, Kind kind) {
    // One name may hold resources of several kinds, and a loaded derived kind also answers a
    // request for its base. A result is stored only once Take() returns, so a file that leads back
    // to itself is caught in `underWay`, not here.
    for (auto [known, end] = loaded.equal_range(name); known != end; ++known) {
        if (kind.covers(known->second.Get())) return known->second;
    }
    const auto isThis = [&](const Step& step) { return *step.type == kind.type && step.name == name; };
    // Steps for values written in place have an empty name, so a match on that would prove no
    // cycle.
    if (!name.empty() && std::ranges::any_of(underWay, isThis)) throw Error("\"{}\" includes itself", name);
    return loaded.emplace(name, Take({&kind.type, name}, name))->second;
}

Shared<Resource> TemplateReader::Take(const Step& step, const Json& value) {
    if (underWay.size() == kMaxSteps) throw Error("Files name each other more than {} deep", kMaxSteps);
    underWay.push_back(step);
    // The step goes on failure too, or the depth and cycle checks would still count it after
    // somebody caught the error.
    try {
        auto resource = Read(step, value);
        underWay.pop_back();
        return resource;
    } catch (...) {
        underWay.pop_back();
        throw;
    }
}

Shared<Resource> TemplateReader::Read(const Step& step, const Json& value) {
    const bool isTemplate = *step.type == typeid(Template);
    const std::string extension = ExtensionOf(step.name);
    if (isTemplate && value.is_string() && extension != ".json") return ReadModel(step.name);

    const std::string origin = step.name.empty() ? files.Name() : files.Name() + ": " + step.name;
    // A text file is wanted as it stands, so its JSON is not parsed. Names with other extensions
    // reach a catalog reader as the string itself.
    const bool standsForFile = extension == ".json" && *step.type != typeid(TextFile);
    // `content` only refers to the parsed document, so `inFile` must live until the reader is
    // done.
    const auto inFile = standsForFile ? ReadJsonFile(step.name, origin) : nullptr;
    const Json& content = inFile ? *inFile : value;
    if (isTemplate) return TemplateBuilder(*this, origin).Build(content, StemOf(step.name));

    const auto& readers = Catalog::Get().readers;
    const auto reader = readers.find(*step.type);
    if (reader == readers.end()) throw Error("A {} cannot be read from a template", TypeName(*step.type));
    return reader->second(content, *this);
}

Shared<Template> TemplateReader::ReadModel(const std::string& file) {
    const auto& read = Catalog::Get().readModel;
    if (!read) throw Error("\"{}\" cannot be read: models are not known here", file);
    return read(files, file, budget);
}

std::shared_ptr<const Json> TemplateReader::ReadJsonFile(const std::string& name, const std::string& origin) {
    const Bytes text = ReadFile(name);
    // ReadFile() has counted the text; this counts the tree, before it is built.
    budget.Spend(text.size(), kBytesMadeOfJsonByte);
    return ParseJson(AsText(text), origin);
}

}  // namespace arshow
