#pragma once

#include "core/Files.h"

namespace arshow {

/// The two parts of a glTF file, within its bytes.
struct GltfContainer {
    /// Tells text from binary by content, and checks every length that a binary file declares.
    static GltfContainer Split(ByteView file);

    std::string_view json;
    /// Empty for a text file.
    ByteView binary;
};

}  // namespace arshow
