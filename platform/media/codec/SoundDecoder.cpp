/*
 * Decodes a sound to 16-bit stereo at one fixed rate, whatever format it has. Frames go from the
 * decoder through the resampler into a buffer, which Read copies from and refills when it is used
 * up. The constructor already decodes the first frame, so that an empty or broken sound fails at
 * once and its start time is known.
 */
#include "media/codec/SoundDecoder.h"

#include <algorithm>

#include "core/Error.h"

namespace arshow::codec {
namespace {

// A lower rate would blow a few bytes up into hours.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 384000;

}  // namespace

SoundDecoder::SoundDecoder(std::unique_ptr<Container> container)
    : decoder(std::move(container), AVMEDIA_TYPE_AUDIO) {
    const auto first = decoder.Next();
    if (!first) throw Error("{}: the sound is empty or broken", decoder.Name());
    origin = decoder.SecondsOf(*first).value_or(0);
    Resample(first.get());
}

std::size_t SoundDecoder::Read(std::span<sound::Sample> into) {
    std::size_t filled = 0;
    while (true) {
        const std::size_t count = std::min(into.size() - filled, decoded.size() - used);
        std::copy_n(decoded.begin() + used, count, into.begin() + filled);
        used += count;
        filled += count;
        // Fewer samples than asked for are returned only at the end. If 1000 are wanted and 600
        // are left, those are copied and the next frame supplies the other 400.
        if (filled == into.size() || ended) return filled;

        const auto frame = decoder.Next();
        ended = !frame;
        // At the end the frame is null, which fetches what the resampler still holds. The loop
        // then copies that before it returns.
        Resample(frame.get());
    }
}

void SoundDecoder::SetUp(const AVFrame& frame) {
    const Setup wanted{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
    if (wanted == setup) return;
    CheckChannels(wanted.channels, decoder.Name());
    if (wanted.rate < kLowestRate || wanted.rate > kHighestRate) {
        throw Error("{}: a rate of {} samples a second is not supported", decoder.Name(), wanted.rate);
    }

    AVChannelLayout from{}, to{};
    av_channel_layout_default(&from, wanted.channels);
    av_channel_layout_default(&to, 2);
    SwrContext* made = nullptr;
    Check(swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, Media::kSampleRate, &from,
                              static_cast<AVSampleFormat>(wanted.format), wanted.rate, 0, nullptr),
          decoder.Name());
    // Owned before it is initialised, so that it is freed if that fails.
    resampler = Own(made);
    Check(swr_init(made), decoder.Name());
    // Stored last, so that a setup that failed is not taken as ready.
    setup = wanted;
}

void SoundDecoder::Resample(const AVFrame* frame) {
    if (frame) SetUp(*frame);
    const int count = frame ? frame->nb_samples : 0;
    // An upper bound. The buffer is cut to the real count after converting.
    const int room = Check(swr_get_out_samples(resampler.get(), count), decoder.Name());
    decoded.resize(room);
    auto* to = reinterpret_cast<std::uint8_t*>(decoded.data());
    auto** from = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    decoded.resize(Check(swr_convert(resampler.get(), &to, room, from, count), decoder.Name()));
    used = 0;
}

}  // namespace arshow::codec
