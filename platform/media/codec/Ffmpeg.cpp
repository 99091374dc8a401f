/*
 * Turns FFmpeg's error codes into exceptions and creates codec contexts, with its log silenced
 * beforehand.
 */
#include "media/codec/Ffmpeg.h"

#include <mutex>

#include "core/Error.h"

namespace arshow::codec {

int Check(int result, std::string_view name) {
    // Positive results are passed on too, since some calls return a count that the caller needs.
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = "";
    av_strerror(result, reason, sizeof reason);
    throw Error("{}: {}", name, reason);
}

void KeepQuiet() {
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

Owned<AVCodecContext> NewCodec(const AVCodec* kind, std::string_view name) {
    KeepQuiet();
    if (!kind) throw Error("{}: its coding is not supported", name);
    return Own(avcodec_alloc_context3(kind));
}

}  // namespace arshow::codec
