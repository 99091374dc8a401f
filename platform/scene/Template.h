#pragma once

#include "core/FileSource.h"
#include "scene/Resource.h"
#include "scene/SceneObject.h"

namespace arshow {

/// A tree of objects that is never shown itself and is copied into the world as often as needed.
///
/// As JSON, an object has the keys "name", "active", "position", "rotation", "scale" (three numbers or one),
/// "layer", "tag", "components" and "children". With "model" (a glTF file) or "template" (another JSON file)
/// it starts as a copy of that file's root: its own keys then replace the root's, its children are added, and
/// a component of a type that the root has already sets that one's fields.
class Template final : public Resource {
public:
    /// Just a root, to be filled in code.
    explicit Template(std::string name);
    ~Template() override;

    Ref<SceneObject> Root() const;
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}) const { return Root()->Copy(parent); }

private:
    std::unique_ptr<SceneObject> root;
};

/// Reads a template and the files it names, which are relative to the source's top. May run on a worker. An
/// error names the source, the file and the path of the object.
Shared<Template> ReadTemplate(const FileSource& files, const std::string& file);

/// A zip file that holds `<stem of its name>.json` and the files that this names.
class Bundle final : public Resource {
public:
    /// Opens the zip and reads its template, so it is meant for a worker. Throws on a broken one, and on one
    /// without its template, naming the bundle and the cause.
    Bundle(Bytes zip, const std::string& fileName);

    /// The template, when `wanted` is named like the bundle.
    Shared<Template> Find(std::string_view wanted) const;

private:
    Shared<Template> content;
};

}  // namespace arshow
