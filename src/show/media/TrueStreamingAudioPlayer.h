#pragma once

#include <cstdint>

#include "media/AudioSource.h"

namespace arshow {

/// Plays a sound from an address on its object's audio source while it is still downloading. Hiding the
/// object ends the download.
class TrueStreamingAudioPlayer final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A sound that is held already is not replaced: StopMusic() first.
    void PlayMusic(std::string address);
    void PlayMusic();
    /// Goes on with the sound that is held, or else downloads `url`.
    void Play();
    void ContinuePlay();
    /// Aborts the download and frees the sound. A routine may await the result, which holds once both are
    /// done.
    Wait StopMusic();
    /// Holds once the download routine has answered a request to stop.
    Wait WaitCancelEnd();
    void ClearAsset();

    std::string url;
    /// The download routine is running.
    bool isLoad = false;
    /// It has been asked to stop.
    bool cancel = false;
    /// Playing starts when more than this has arrived.
    std::uint64_t bufferBytes = 0x40000;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Download();
    void StartPlaying(const std::shared_ptr<Request>& request);
    void EndDownload();

    std::shared_ptr<Request> audioWebRequest;
    Ref<AudioSource> audioPlayer;
    Shared<AudioClip> currentAudioClip;
};

}  // namespace arshow
