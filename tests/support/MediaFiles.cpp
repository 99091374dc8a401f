/*
 * Builds ffmpeg and ffprobe command lines and runs them through OutputOf(), with the makers of
 * media all ending in MakeMedia().
 */
#include "support/MediaFiles.h"

#include <fmt/core.h>

#include "core/Files.h"
#include "support/Command.h"

namespace arshow {
std::string MakeMedia(const std::string& path, const std::string& arguments) {
    MakeFolders(FolderOf(path));
    OutputOf(fmt::format("ffmpeg -nostdin -v error -y {} '{}'", arguments, path));
    return path;
}

std::string MakeTone(const std::string& path, float seconds, int hertz) {
    return MakeMedia(path, fmt::format("-f lavfi -i sine=frequency={}:duration={}", hertz, seconds));
}

// Frame N gets the luma 16.5 + N * 8 * 219 / 255, which is about 8 * N in full range. Frame 3 has
// 37, reads back as 24, and (24 + 4) / 8 = 3.
std::string MakeCountingVideo(const std::string& path, int frames, Size size, const std::string& moreInputs) {
    return MakeMedia(path, fmt::format("-f lavfi -i \"color=s={}x{}:r=30,trim=end_frame={},"
                                       "geq=lum='16.5+N*8*219/255':cb=128:cr=128\" {} -pix_fmt yuv420p -qp 1",
                                       size.x, size.y, frames, moreInputs));
}

std::string Probe(const std::string& path, const std::string& entries) {
    return OutputOf(fmt::format("ffprobe -v error -show_entries {} -of csv=p=0 '{}'", entries, path));
}

}  // namespace arshow
