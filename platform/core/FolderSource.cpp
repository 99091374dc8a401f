#include "core/FileSource.h"

namespace arshow {
namespace {

class FolderSource : public FileSource {
public:
    explicit FolderSource(std::string path) : path(std::move(path)) {}

    const std::string& Name() const override { return path; }
    bool Has(const std::string& name) const override {
        return StaysInside(path, name) && FileExists(JoinInside(path, name));
    }
    Bytes Read(const std::string& name) const override { return ReadFile(JoinInside(path, name)); }

private:
    std::string path;
};

}  // namespace

std::shared_ptr<const FileSource> OpenFolder(std::string path) {
    return std::make_shared<FolderSource>(std::move(path));
}

}  // namespace arshow
