/*
 * Makes a uniquely named folder, fills it on request and removes it at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/Error.h"

namespace arshow {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "arshow-XXXXXX") {
    // mkdtemp() replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw Error("Cannot make the folder {}", path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, ByteView content) const {
    const std::string file = Path(name);
    MakeFolders(FolderOf(file));
    if (!(std::ofstream(file, std::ios::binary) << AsText(content))) throw Error("Cannot write {}", file);
    return file;
}

}  // namespace arshow
