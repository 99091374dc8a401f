#pragma once

#include "scene/Template.h"

namespace arshow {

class Catalog;

/// Imports a glTF 2.0 file, text or binary, as a template whose root holds the scene's nodes and, when the
/// file has animations, a ClipPlayer that loops the first. What the file refers to is looked for beside it
/// and never outside `files`. Space is converted by negating z. May run on a worker; an error names the file
/// and the fault.
Shared<Template> ImportGltf(const FileSource& files, const std::string& file);

/// Lets templates name models.
void RegisterImport(Catalog& catalog);

}  // namespace arshow
