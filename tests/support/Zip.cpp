/*
 * Lets libzip write an archive into a temporary folder and reads it back before the folder goes.
 */
#include "support/Zip.h"

#include <zip.h>

#include "support/TempFolder.h"

namespace arshow {

Bytes MakeZip(const std::map<std::string, std::string>& files, Packing packing) {
    const TempFolder folder;
    const std::string path = folder.Path("files.zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        // The buffer is not copied, so `files` must stay unchanged until zip_close(), which does
        // the reading and writing.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (packing == Packing::Stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return ReadFile(path);
}

}  // namespace arshow
