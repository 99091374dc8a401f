#pragma once

#include <memory>
#include <string>

#include "core/Files.h"

namespace arshow {

/// A closed set of files: no name leads out of it.
class FileSource {
public:
    virtual ~FileSource() = default;

    /// What errors call it: the folder's path or the bundle's file name.
    virtual const std::string& Name() const = 0;
    virtual bool Has(const std::string& name) const = 0;
    /// Throws an Error that names the source and the file.
    virtual Bytes Read(const std::string& name) const = 0;
};

std::shared_ptr<const FileSource> OpenFolder(std::string path);

/// A zip file in memory. The bytes really inflated are bounded, for each file and for all together.
std::shared_ptr<const FileSource> OpenZip(Bytes zip, std::string name);

/// Where the built-in resources (templates, shaders, pictures, sounds) are read from: the folder installed
/// beside the running code, else that of the source tree.
std::shared_ptr<const FileSource> BuiltInFiles();

}  // namespace arshow
