#pragma once

#include <string>
#include <string_view>

#include "core/Files.h"

namespace arshow {

/// An empty folder of a test's own, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string Path(std::string_view name) const { return JoinInside(path, name); }

    /// Writes a file, making its folders, and gives its path.
    std::string Write(std::string_view name, ByteView content) const;
    std::string Write(std::string_view name, std::string_view text) const {
        return Write(name, AsBytes(text));
    }

private:
    std::string path;
};

}  // namespace arshow
