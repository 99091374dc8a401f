#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Paths are UTF-8 strings with "/" between their parts. Everything here may be called from any thread and
// throws an Error that names the file when it fails.
namespace arshow {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

std::string_view AsText(ByteView bytes);
ByteView AsBytes(std::string_view text);

/// No single file is read into memory beyond this size.
inline constexpr std::size_t kMaxFileBytes = 512 << 20;

/// Reads a regular file.
Bytes ReadFile(const std::string& path, std::size_t maxBytes = kMaxFileBytes);
/// Writes a file whole or not at all, and returns once it is on the disk. Makes the folders it needs.
void WriteFile(const std::string& path, ByteView bytes);
/// Where a file that takes long to write is made, so that nothing finds it under its name half-written: a
/// hidden name beside it, of this process's own. Makes the folders it needs.
std::string DraftPathFor(const std::string& path);
/// Removes the drafts in a folder whose processes have ended without finishing them, as a killed one does.
void RemoveDeadDrafts(const std::string& folder);
/// Gives a finished draft its name once it is on the disk.
void CommitDraft(const std::string& draft, const std::string& path);
bool FileExists(const std::string& path);
void MakeFolders(const std::string& path);
std::string CurrentFolder();

/// "models/door.bundle" has the folder "models", the stem "door" and the extension ".bundle".
std::string FolderOf(std::string_view path);
std::string StemOf(std::string_view path);
/// In lower case.
std::string ExtensionOf(std::string_view path);

/// The path of a "file://" or "jar:file://" address; a plain path comes back as it is.
std::string PathOf(std::string_view address);

/// Whether a name from outside, joined to a folder, stays in it by its text: it is not absolute, never climbs
/// out and holds no NUL. Subfolders are fine.
bool StaysInside(std::string_view name);
/// The same, and no link on the way leads out of the folder either, as far as the files exist. The folder may
/// be a "file://" or "jar:file://" address; beneath any other its text alone counts.
bool StaysInside(std::string_view folder, std::string_view name);
/// `folder` + "/" + `name`; throws, naming the file, when the name would not stay inside.
std::string JoinInside(std::string_view folder, std::string_view name);

}  // namespace arshow
