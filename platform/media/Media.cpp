/*
 * Moves all playing media on by game time and teaches the catalog to read media from templates. A
 * step runs the videos first and then the sounds, all into one mixer, and closes with EndStep even
 * while paused.
 */
#include "media/Media.h"

#include <nlohmann/json.hpp>

#include "core/Error.h"
#include "media/AudioSource.h"
#include "media/Pictures.h"
#include "media/Recorder.h"
#include "media/VideoClip.h"
#include "media/VideoPlayer.h"
#include "media/sound/Mixer.h"
#include "media/sound/SampleStore.h"
#include "render/Graphics.h"
#include "scene/Catalog.h"
#include "scene/World.h"

namespace arshow {
namespace {

std::string FileName(const Json& value) {
    // Without this test a wrong type would surface as an exception of the JSON library instead of
    // an Error.
    if (!value.is_string()) throw Error("expected a file name");
    return value.get<std::string>();
}

template <class Player>
void StepAll(float seconds, sound::Mixer& mixer) {
    for (const Ref<Player>& player : World::Get().Live<Player>()) {
        // A listener of one player may have hidden the next.
        if (player && player->IsLive()) Guarded([&] { player->Step(seconds, mixer); });
    }
}

}  // namespace

Media::Media(SoundOutput output) : mixer(std::make_unique<sound::Mixer>(output)) {}

// Defined here because the unique_ptr needs the complete Mixer to delete it.
Media::~Media() = default;

void Media::Step(float seconds) {
    if (!paused) {
        StepAll<VideoPlayer>(seconds, *mixer);
        StepAll<AudioSource>(seconds, *mixer);
    }
    mixer->EndStep(seconds);
}

void Media::SetPaused(bool value) {
    paused = value;
    // No step may follow for as long as the pause lasts.
    if (paused) mixer->EndStep(0);
}

const std::vector<float>& Media::LastMix() const { return mixer->LastMix(); }

void RegisterMedia(Catalog& catalog) {
    catalog.AddComponents<AudioSource, Recorder, VideoPlayer>();
    RegisterTextures(catalog, DecodePicture);
    catalog.AddReader<AudioClip>([](const Json& value, TemplateReader& reader) {
        const std::string name = FileName(value);
        const auto clip = AudioClip::Decode(reader.ReadFile(name), name);
        // The number of samples is known only after decoding, so the budget is charged afterwards.
        reader.Budget().Spend(clip->Samples().Decoded().samples, sizeof(sound::Sample));
        return clip;
    });
    catalog.AddReader<VideoClip>([](const Json& value, TemplateReader& reader) {
        const std::string name = FileName(value);
        // Nothing is decoded here: a broken video shows only when a player prepares it, whereas a
        // broken sound already throws in its reader.
        return Make<VideoClip>(reader.ReadFile(name), name);
    });
}

}  // namespace arshow
