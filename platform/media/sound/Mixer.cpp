/*
 * Keeps one Voice for each run that is being played and hands it from step to step. Play moves a
 * run's voice from fromLastStep to askedFor, and EndStep destroys the voices that nobody moved.
 * With the loopback output, EndStep also renders the step into a buffer. Without a device both do
 * nothing that can be heard.
 */
#include "media/sound/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "core/Log.h"

namespace arshow::sound {
namespace {

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, OpenAL and the system's sound library below it fill standard error.
void KeepQuiet() {
    // The last argument keeps a level that the user has already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", false);  // NOLINT(concurrency-mt-unsafe): once, before OpenAL starts
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreMessage))>(setHandler)(IgnoreMessage);
}

}  // namespace

class Mixer::Device {
public:
    explicit Device(SoundOutput output) : loopback(output == SoundOutput::Loopback) {
        static std::once_flag once;
        std::call_once(once, KeepQuiet);

        const ALCint format[] = {ALC_FREQUENCY,
                                 Media::kSampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 0};
        // Opened once the library has been quietened.
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
        handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        // Only the loopback needs to be told its format, as no hardware sets one; the list ends
        // with a zero.
        if (handle) context = alcCreateContext(handle, loopback ? format : nullptr);
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (context) {
            // A context must not be current when it is destroyed, and its device can be closed
            // only after it.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    const bool loopback;
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::uint64_t Mixer::NewRun() {
    static std::uint64_t last = 0;
    return ++last;
}

Mixer::Mixer(SoundOutput output) : device(std::make_unique<Device>(output)) {
    if (device->context) return;
    // A null device is what Play and EndStep test for. The reset also closes a handle that was
    // opened but got no context.
    device.reset();
    LogInfo("There is no sound output; sounds play unheard.");
}

// Members are destroyed in reverse order, so the voices release their sources while the device's
// context still exists.
Mixer::~Mixer() = default;

void Mixer::Play(std::uint64_t run, double at, float stepSeconds, float volume, const SampleReader& read) {
    if (!device) return;
    // Moves the map node itself, as a Voice cannot be copied. For a new run, or a second call in
    // one step, the node is empty and nothing is inserted; the line below then creates or finds
    // the voice.
    askedFor.insert(fromLastStep.extract(run));
    askedFor[run].Follow(ToSamples(at), stepSeconds, volume, read);
}

void Mixer::EndStep(float seconds) {
    fromLastStep.swap(askedFor);
    // After the swap this holds the voices left over from the step before, and destroying them
    // silences them.
    askedFor.clear();
    if (!device || !device->loopback) return;

    // Subtracting rounded totals keeps rounding errors from adding up: steps of 10.4 samples give
    // 10, 11 and 10, since the totals round to 10, 21 and 31.
    const auto count = static_cast<int>(ToSamples(elapsed + seconds) - ToSamples(elapsed));
    elapsed += seconds;
    mix.assign(std::size_t(2) * count, 0);
    if (count > 0) alcRenderSamplesSOFT(device->handle, mix.data(), count);
}

}  // namespace arshow::sound
