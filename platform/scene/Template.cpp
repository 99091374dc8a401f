/*
 * Holds a tree of objects under a name, and reads such trees from files or from a zip. A bundle
 * opens its zip, reads the one template named like itself and hands it out by that name.
 */
#include "scene/Template.h"

#include "core/Error.h"
#include "scene/TemplateReader.h"

namespace arshow {

Template::Template(std::string name) : root(new SceneObject(name)) {
    root->origin = std::make_shared<const std::string>(name);
    // The name is moved last because the root and its origin are made from it.
    this->name = std::move(name);
}

Template::~Template() = default;

Ref<SceneObject> Template::Root() const { return root.get(); }

Shared<Template> ReadTemplate(const FileSource& files, const std::string& file) {
    return TemplateReader(files).LoadFile<Template>(file);
}

Bundle::Bundle(Bytes zip, const std::string& fileName) try {
    name = StemOf(fileName);
    const auto files = OpenZip(std::move(zip), fileName);
    if (!files->Has(name + ".json")) throw Error("{} has no {}.json at its top", fileName, name);
    content = ReadTemplate(*files, name + ".json");
} catch (const std::exception& error) {
    // The zip's and the template's own errors start with the file's name.
    const std::string_view reason = error.what();
    // Members are already destroyed when a constructor's handler runs, so it uses the parameter
    // `fileName` and not `name`. The test avoids naming the file twice.
    if (reason.starts_with(fileName)) throw Error("The bundle {}", reason);
    throw Error("The bundle {}: {}", fileName, reason);
}

Shared<Template> Bundle::Find(std::string_view wanted) const {
    return wanted == name || StemOf(wanted) == name ? content : nullptr;
}

}  // namespace arshow
