/*
 * Reads and writes whole files, and decides whether a name stays inside a folder. WriteFile()
 * fills a draft beside its target, which CommitDraft() flushes and renames over the target, so
 * that a reader finds the old contents or the new ones, not a part. Drafts carry their process's
 * id, by which RemoveDeadDrafts() tells the abandoned ones. Names are checked first as text and
 * then on the disk, with links followed.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "core/Error.h"
#include "core/Text.h"

namespace arshow {
namespace {

/// A file descriptor whose failures are errors about `purpose`.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags, std::string purpose) : purpose(std::move(purpose)) {
        // c_str() would end at the NUL, and so name another file.
        if (path.find('\0') != std::string::npos)
            throw Error("Cannot {}: its name holds a NUL", this->purpose);
        // If this throws, the destructor does not run, so no invalid descriptor is closed.
        descriptor = Check(open(path.c_str(), flags | O_CLOEXEC, 0666));
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // For calls that report failure with a negative result. It reads errno, so no other call may
    // come in between.
    template <class Result>
    Result Check(Result result) const {
        if (result < 0) throw Error("Cannot {}: {}", purpose, std::generic_category().message(errno));
        return result;
    }

    int descriptor = -1;

private:
    std::string purpose;
};

std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

constexpr std::string_view kDraftPrefix = ".draft-";

/// The process that made a draft of that name.
std::optional<pid_t> DraftMaker(std::string_view name) {
    // Undoes the naming of DraftPathFor(): ".draft-412-3" gives 412. Names of another form give
    // nothing, so their files are left alone.
    if (!name.starts_with(kDraftPrefix)) return std::nullopt;
    const auto parts = Split(name.substr(kDraftPrefix.size()), '-');
    if (parts.size() != 2 || !ParseInt(parts[1])) return std::nullopt;
    const auto maker = ParseInt(parts[0]);
    // To kill(), zero and negative numbers mean groups of processes.
    if (!maker || *maker <= 0) return std::nullopt;
    return static_cast<pid_t>(*maker);
}

// Signal 0 only probes. Another user's process may answer with EPERM, which still means that it is
// alive.
bool IsAlive(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

std::string FolderOrHere(const std::string& path) {
    return path.find('/') == std::string::npos ? "." : FolderOf(path);
}

}  // namespace

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes ReadFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK, "read " + path);
    struct stat status {};
    file.Check(fstat(file.descriptor, &status));
    if (!S_ISREG(status.st_mode)) throw Error("Cannot read {}: it is not a regular file", path);
    if (std::size_t(status.st_size) > maxBytes) {
        throw Error("Cannot read {}: it is larger than {} bytes", path, maxBytes);
    }

    Bytes bytes(status.st_size);
    // One read may return less than was asked for. A file that has shrunk since fstat() is an
    // error; one that has grown is read up to its earlier size.
    for (std::span rest(bytes); !rest.empty();) {
        const auto count = file.Check(TEMP_FAILURE_RETRY(read(file.descriptor, rest.data(), rest.size())));
        if (count == 0) throw Error("Cannot read {}: it ends early", path);
        rest = rest.subspan(count);
    }
    return bytes;
}

void WriteFile(const std::string& path, ByteView bytes) {
    const std::string draftPath = DraftPathFor(path);
    try {
        {
            // The inner block closes the draft before it is committed. O_NOFOLLOW makes opening
            // fail if the draft's name is a link.
            const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, "write " + path);
            while (!bytes.empty()) {
                bytes = bytes.subspan(
                    draft.Check(TEMP_FAILURE_RETRY(write(draft.descriptor, bytes.data(), bytes.size()))));
            }
        }
        CommitDraft(draftPath, path);
    } catch (const Error&) {
        // If the failure came after the rename, the draft's name is already gone and this does
        // nothing.
        unlink(draftPath.c_str());
        throw;
    }
}

std::string DraftPathFor(const std::string& path) {
    static std::atomic<int> drafts;
    if (path.find('\0') != std::string::npos) throw Error("Cannot write {}: its name holds a NUL", path);
    const std::string folder = FolderOrHere(path);
    MakeFolders(folder);
    // The draft shares the target's folder because rename() cannot cross file systems. The process
    // id and the counter keep drafts of different processes and threads apart.
    return fmt::format("{}/{}{}-{}", folder, kDraftPrefix, getpid(), ++drafts);
}

void RemoveDeadDrafts(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code fault;
    // A folder that cannot be listed ends the loop quietly, through `fault`.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, fault), end; !fault && entry != end;
         entry.increment(fault)) {
        const auto maker = DraftMaker(entry->path().filename().native());
        if (maker && !IsAlive(*maker) && entry->is_regular_file(fault)) unlink(entry->path().c_str());
    }
}

void CommitDraft(const std::string& draft, const std::string& path) {
    {
        const OpenFile written(draft, O_RDONLY | O_NOFOLLOW, "write " + path);
        // Must come before the rename, or a crash could leave the new name on contents that never
        // reached the disk.
        written.Check(fsync(written.descriptor));
        written.Check(rename(draft.c_str(), path.c_str()));
    }
    // The rename itself is a change to the folder, which needs its own flush to outlast a crash.
    const OpenFile entries(FolderOrHere(path), O_RDONLY | O_DIRECTORY, "write " + path);
    // Some file systems have no way to flush a folder.
    if (const int result = fsync(entries.descriptor); result != 0 && errno != EINVAL) entries.Check(result);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return path.find('\0') == std::string::npos && std::filesystem::is_regular_file(path, ignored);
}

void MakeFolders(const std::string& path) {
    std::error_code fault;
    if (!path.empty()) std::filesystem::create_directories(path, fault);
    if (fault) throw Error("Cannot make the folder {}: {}", path, fault.message());
}

std::string CurrentFolder() { return std::filesystem::current_path(); }

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    // Keeps the slash of the root: "/a" gives "/", "a/b" gives "a", and "a" gives an empty string.
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : std::max<std::size_t>(slash, 1)));
}

std::string StemOf(std::string_view path) {
    const auto name = NameOf(path);
    // Cuts at the last dot: "a.tar.gz" gives "a.tar". Without a dot the whole name stays.
    return std::string(name.substr(0, name.rfind('.')));
}

// What the stem leaves, with its dot: "Show.PNG" gives ".png", and a name without a dot gives an
// empty string.
std::string ExtensionOf(std::string_view path) { return ToLower(NameOf(path).substr(StemOf(path).size())); }

std::string PathOf(std::string_view address) {
    for (const std::string_view scheme : {"file://", "jar:file://"}) {
        if (address.starts_with(scheme)) return std::string(address.substr(scheme.size()));
    }
    return std::string(address);
}

bool StaysInside(std::string_view name) {
    if (name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    // The depth may never fall below the start, even for a moment: "a/../b" passes with 1, 0, 1,
    // but "../a" is refused at -1.
    int depth = 0;
    for (const auto part : Split(name, '/')) {
        if (part.empty() || part == ".") continue;
        depth += part == ".." ? -1 : 1;
        if (depth < 0) return false;
    }
    return true;
}

bool StaysInside(std::string_view folder, std::string_view name) {
    if (!StaysInside(name)) return false;
    const std::string base = PathOf(folder);
    // Other addresses have no links to follow here, so the check of the text decides.
    if (base.find("://") != std::string::npos) return true;

    // As the kernel will follow them: a link's target first, and only then the ".." after it.
    namespace fs = std::filesystem;
    const fs::path folderPath = base.empty() ? "." : base;
    std::error_code rootFault;
    std::error_code targetFault;
    fs::path root = fs::weakly_canonical(folderPath, rootFault);
    // The weak form accepts parts that do not exist yet, so files still to be written can be
    // checked.
    const fs::path target = fs::weakly_canonical(folderPath / name, targetFault);
    if (rootFault || targetFault) return false;
    // A trailing slash leaves an empty last part, which would match nothing in the target.
    if (root.filename().empty()) root = root.parent_path();
    // Compares whole parts rather than letters, so /maps2 is not inside /maps.
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

std::string JoinInside(std::string_view folder, std::string_view name) {
    // The second check includes this one; it is made separately so that the message can tell a bad
    // name from a link.
    if (!StaysInside(name)) throw Error("The name \"{}\" leads out of {}", name, folder);
    if (!StaysInside(folder, name))
        throw Error("The file \"{}\" leads out of {} through a link", name, folder);
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

}  // namespace arshow
