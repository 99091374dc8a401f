#pragma once

#include <cmath>

#include "core/WorkerPool.h"
#include "media/Media.h"
#include "render/Graphics.h"
#include "scene/Catalog.h"
#include "scene/World.h"
#include "support/LogCatcher.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace arshow {

/// A world with sound in memory, run as repeatably as a headless player.
class MediaFixture : public testing::Test {
public:
    ~MediaFixture() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

protected:
    MediaFixture() {
        RegisterRender(catalog);
        RegisterMedia(catalog);
    }

    void Frames(int count = 1, float seconds = 1.0f / 30) {
        for (; count > 0; --count) {
            world.BeginFrame(seconds);
            workers.WaitUntilIdle();
            workers.DeliverAnswers();
            world.RunStarts();
            media.Step(seconds);
            if (Graphics::Exists()) Graphics::Get().DrawFrame();
            world.DestroyEnded();
        }
    }

    /// The highest level in the last frame's sound.
    float Loudness() const {
        float peak = 0;
        for (const float sample : media.LastMix()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// The pitch of the last frame's sound in hertz, to about 30; zero for silence.
    float Pitch() const {
        if (Loudness() < 0.01f) return 0;
        const std::vector<float>& mix = media.LastMix();
        int rises = 0;
        for (std::size_t i = 2; i < mix.size(); i += 2) rises += mix[i - 2] < 0 && mix[i] >= 0;
        return rises * 2.0f * Media::kSampleRate / mix.size();
    }

    LogCatcher log;
    TempFolder folder;
    WorkerPool workers;
    Catalog catalog;
    Media media{SoundOutput::Loopback};
    World world;
};

}  // namespace arshow
