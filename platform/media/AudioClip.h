#pragma once

#include "core/Request.h"
#include "scene/Resource.h"

namespace arshow {

namespace sound {
class SampleStore;
}

/// What a sound file is said to be. The content decides all the same.
enum class AudioType { Unknown, OggVorbis, Mpeg, Aac, Wav };

/// A sound. In a template: a file name.
class AudioClip final : public Resource {
public:
    /// Decodes a whole file, so it is meant for a worker. An error starts with `name`.
    static Shared<AudioClip> Decode(ByteView bytes, const std::string& name,
                                    AudioType type = AudioType::Unknown);
    /// A sound that plays while its download goes on, and waits wherever the data has not arrived yet.
    static Shared<AudioClip> Stream(std::shared_ptr<Request> download, const std::string& name);

    AudioClip();
    ~AudioClip() override;

    /// In seconds; of a stream, as far as it has been decoded.
    float Length() const;
    const sound::SampleStore& Samples() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace arshow
