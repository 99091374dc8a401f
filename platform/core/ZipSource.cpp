/*
 * Serves the files inside a zip archive that is held whole in memory. Construction opens it
 * through libzip and lists its entries once, under normalized names and with limits on count and
 * size, before anything is unpacked. A read looks its name up in that list and unpacks the entry
 * anew, under a lock because readers share one archive handle.
 */
#include <zip.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "core/Error.h"
#include "core/FileSource.h"

namespace arshow {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 256 << 20;
constexpr zip_uint64_t kMaxTotalBytes = kMaxFileBytes;
constexpr zip_int64_t kMaxEntries = 10'000;

std::string Normal(const std::string& name) { return std::filesystem::path(name).lexically_normal(); }

/// The sizes that the zip declares are checked when it is opened, and reading holds each file to its own.
class ZipSource : public FileSource {
public:
    ZipSource(Bytes zip, std::string name) : bytes(std::move(zip)), name(std::move(name)) {
        Open();
        ListEntries();
    }

    const std::string& Name() const override { return name; }
    bool Has(const std::string& file) const override { return entries.contains(Normal(file)); }

    Bytes Read(const std::string& file) const override {
        const auto found = entries.find(Normal(file));
        if (found == entries.end()) throw Error("{} has no file \"{}\"", name, file);
        const Entry& entry = found->second;
        const auto failure = [&](const char* why) {
            return Error("Cannot read \"{}\" in {}: {}", file, name, why);
        };

        // Taken before the stream is opened, so on every way out the stream closes first and the
        // lock goes last.
        const std::lock_guard lock(mutex);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(
            zip_fopen_index(archive.get(), entry.index, 0), &zip_fclose);
        if (!stream) throw failure(zip_strerror(archive.get()));

        Bytes content;
        std::uint8_t piece[1 << 15];
        // The count is 0 at the end and negative on failure, so a failure enters the loop and is
        // thrown there.
        while (const zip_int64_t count = zip_fread(stream.get(), piece, sizeof piece)) {
            if (count < 0) throw failure(zip_file_strerror(stream.get()));
            if (content.size() + count > entry.size) throw failure("it is larger than it claims");
            content.insert(content.end(), piece, piece + count);
        }
        return content;
    }

private:
    struct Entry {
        zip_uint64_t index;
        zip_uint64_t size;
    };

    void Open() {
        // The 0 leaves the buffer's ownership here. It is read in place, not copied, so the bytes
        // must stay unchanged while the archive is open.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        if (source && !bytes.empty()) archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (archive) return;
        // A successful open takes the source over; after a failed one it still has to be freed
        // here.
        zip_source_free(source);
        throw Error("{} is not a whole zip file", name);
    }

    void ListEntries() {
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        if (count > kMaxEntries) throw Error("{} holds more than {} files", name, kMaxEntries);
        zip_uint64_t total = 0;
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t status;
            if (zip_stat_index(archive.get(), index, 0, &status) < 0) throw Error("{} is damaged", name);
            // A size large enough to wrap this sum around is itself over the limit for one entry,
            // so the test below still refuses it.
            total += status.size;
            if (status.size > kMaxEntryBytes || total > kMaxTotalBytes) {
                throw Error("{} is too large when unpacked", name);
            }
            const std::string file = status.name;
            // Names with one normal form, such as a/b and a/./b, share a key, and the later entry
            // wins.
            if (StaysInside(file) && !file.ends_with('/'))
                entries[Normal(file)] = {status.index, status.size};
        }
    }

    // Declared before the archive, and so destroyed after it.
    Bytes bytes;
    std::string name;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{nullptr, &zip_discard};
    std::map<std::string, Entry> entries;
    mutable std::mutex mutex;
};

}  // namespace

std::shared_ptr<const FileSource> OpenZip(Bytes zip, std::string name) {
    return std::make_shared<ZipSource>(std::move(zip), std::move(name));
}

}  // namespace arshow
