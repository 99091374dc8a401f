/*
 * Supplies bytes from any offset, out of a disk file or memory, behind one interface. Callers pass
 * the offset with each read, so readers that share a file do not disturb one another. The disk
 * file's constructor does not report a failed open: Length then gives nothing, and FileOnDisk
 * turns that into an error.
 */
#include "media/codec/MediaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "core/Error.h"

namespace arshow::codec {
namespace {

class DiskFile final : public MediaFile {
public:
    // Without O_NONBLOCK, opening a pipe would wait for a writer before it could be refused.
    explicit DiskFile(const std::string& path)
        : MediaFile(path), descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    // A copy would close the same descriptor a second time.
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile() override {
        if (descriptor >= 0) close(descriptor);
    }

    std::size_t Read(std::size_t offset, std::span<std::uint8_t> into) const override {
        // Unlike read, pread leaves the descriptor's own offset alone. Its -1 for an error becomes
        // 0, which callers take as the end.
        return std::max<ssize_t>(pread(descriptor, into.data(), into.size(), offset), 0);
    }

    std::optional<std::size_t> Length() const override {
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
        return status.st_size;
    }

private:
    int descriptor;
};

class MemoryFile final : public MediaFile {
public:
    MemoryFile(Bytes bytes, std::string name) : MediaFile(std::move(name)), bytes(std::move(bytes)) {}

    std::size_t Read(std::size_t offset, std::span<std::uint8_t> into) const override {
        // Has to come first, since the subtraction below would wrap round past the end. With 10
        // bytes, offset 8 and room for 4, 2 are copied.
        if (offset >= bytes.size()) return 0;
        const std::size_t count = std::min(into.size(), bytes.size() - offset);
        std::copy_n(&bytes[offset], count, into.begin());
        return count;
    }

    std::optional<std::size_t> Length() const override { return bytes.size(); }

private:
    Bytes bytes;
};

}  // namespace

SharedFile FileOnDisk(const std::string& path) {
    auto file = std::make_shared<DiskFile>(path);
    if (!file->Length()) throw Error("{}: no such file, or it cannot be read", path);
    return file;
}

SharedFile FileInMemory(Bytes bytes, std::string name) {
    return std::make_shared<MemoryFile>(std::move(bytes), std::move(name));
}

}  // namespace arshow::codec
