/*
 * Moves a clock along the frames and samples that a VideoFeed decodes on workers. TakeDue removes
 * the frames the clock has reached; Advance plays sound, drops old samples, moves the clock and
 * asks for more. The clock never passes Limit, so it halts when frames run short. Advance needs
 * the feed, so it must wait until IsReady.
 */
#include "media/video/Playback.h"

#include <algorithm>
#include <utility>

#include "media/sound/Mixer.h"
#include "media/video/VideoFeed.h"
#include "scene/Background.h"

namespace arshow::video {
namespace {

constexpr double kAheadSeconds = 0.35;
constexpr std::size_t kMaxFramesAhead = 24;
/// A frame that is due within this counts as due, so that rounding never shows one late.
constexpr double kTolerance = 0.001;
/// The output may lag behind the clock by this much and still find its samples.
constexpr double kSoundKeptSeconds = 0.5;

}  // namespace

Playback::Playback(std::function<codec::SharedFile()> open, int firstFrame,
                   std::function<void(TimedFrame)> ready, Failed failed)
    : run(sound::Mixer::NewRun()), failed(std::move(failed)) {
    InBackground(
        this,
        [open = std::move(open), firstFrame] {
            const auto opened = std::make_shared<VideoFeed>(open(), firstFrame);
            return std::pair(opened, opened->Decode(kAheadSeconds, kMaxFramesAhead));
        },
        [this, ready = std::move(ready)](auto outcome) {
            if (!outcome.value) return this->failed(outcome.failure);
            feed = outcome.value->first;
            Append(std::move(outcome.value->second));
            // Gets a copy; the frame stays queued at time zero, and TakeDue gives it out as well.
            // The feed is set before, so IsReady already holds during the call.
            ready(frames.front());
        });
}

Playback::Due Playback::TakeDue(bool loop) {
    Due due;
    while (!frames.empty() && frames.front().seconds <= clock + kTolerance) {
        // The flag is cleared so that the end of a pass is counted once. Without `loop` the frame
        // stays queued, and a later call takes it like any other.
        if (std::exchange(frames.front().followsPass, false)) {
            ++due.passesEnded;
            if (!loop) break;
        }
        // If several frames are due, the later one replaces the earlier, and only the last is
        // shown.
        due.frame = std::move(frames.front());
        frames.pop_front();
    }
    return due;
}

void Playback::Advance(float seconds, bool loop, sound::Mixer& mixer) {
    const double limit = Limit(loop);
    if (!samples.empty()) {
        mixer.Play(run, clock, seconds, 1, [&](std::int64_t from, std::span<sound::Sample> into) {
            // The voice reads ahead of the clock, so its reads are cut at the limit; otherwise the
            // sound would run on past a halted picture or into the next pass.
            const auto allowed = std::clamp<std::int64_t>(sound::ToSamples(limit) - from, 0, into.size());
            return sound::CopySamples(samples, from - firstSample, into.first(allowed));
        });
    }

    // With the clock at 2.0 seconds and samples kept from 1.2, the first 0.3 seconds are dropped.
    const std::int64_t past = sound::ToSamples(clock) - sound::ToSamples(kSoundKeptSeconds) - firstSample;
    const auto dropped = std::clamp<std::int64_t>(past, 0, samples.size());
    samples.erase(samples.begin(), samples.begin() + dropped);
    firstSample += dropped;

    clock = std::min(clock + seconds, limit);
    DecodeAhead();
}

double Playback::Limit(bool loop) const {
    if (frames.empty()) return clock;
    // Without `loop` the clock may run up to the first frame of the next pass, which is when the
    // last frame of this one has had its full time.
    const auto nextPass = std::ranges::find_if(frames, &TimedFrame::followsPass);
    return loop || nextPass == frames.end() ? frames.back().seconds : nextPass->seconds;
}

void Playback::DecodeAhead() {
    const double until = clock + kAheadSeconds;
    // One job at a time, because the feed serves one worker. The room is at least 1 here, which
    // matters because Decode gives at least one frame.
    if (decoding || frames.size() >= kMaxFramesAhead || Limit(true) >= until) return;
    decoding = true;
    InBackground(
        this,
        [feed = feed, until, room = kMaxFramesAhead - frames.size()] { return feed->Decode(until, room); },
        [this](Outcome<Stretch> outcome) {
            // After a failure nothing more is decoded, and the picture stands still.
            if (!outcome.value) return failed(outcome.failure);
            decoding = false;
            Append(std::move(*outcome.value));
        });
}

void Playback::Append(Stretch stretch) {
    std::ranges::move(stretch.frames, std::back_inserter(frames));
    samples.insert(samples.end(), stretch.sound.begin(), stretch.sound.end());
}

}  // namespace arshow::video
