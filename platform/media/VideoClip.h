#pragma once

#include "media/codec/MediaFile.h"
#include "scene/Resource.h"

namespace arshow {

/// A video file in memory, as it comes out of a bundle. In a template: a file name.
class VideoClip final : public Resource {
public:
    VideoClip(Bytes bytes, const std::string& fileName)
        : file(codec::FileInMemory(std::move(bytes), fileName)) {
        name = fileName;
    }

    const codec::SharedFile file;
};

}  // namespace arshow
