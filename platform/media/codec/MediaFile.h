#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Files.h"

namespace arshow::codec {

/// The bytes of a sound or video, wherever they are. It keeps no position, so several decoders can share one.
class MediaFile {
public:
    explicit MediaFile(std::string name) : name(std::move(name)) {}
    virtual ~MediaFile() = default;

    /// Copies from `offset` on and returns how many bytes that was: none only at the end.
    virtual std::size_t Read(std::size_t offset, std::span<std::uint8_t> into) const = 0;
    /// Nothing while the file is still arriving.
    virtual std::optional<std::size_t> Length() const = 0;

    /// What errors call it.
    const std::string name;
};

using SharedFile = std::shared_ptr<const MediaFile>;

/// A regular file, read piece by piece. Throws when there is none.
SharedFile FileOnDisk(const std::string& path);
SharedFile FileInMemory(Bytes bytes, std::string name);

}  // namespace arshow::codec
