#pragma once

#include "core/FileSource.h"

namespace arshow {

/// The bytes that a URI in the glTF file `base` stands for: those of a data URI, or of a file in `files`.
Bytes ReadGltfUri(const FileSource& files, const std::string& base, std::string_view uri);

}  // namespace arshow
