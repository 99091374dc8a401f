#pragma once

#include <string>

#include "core/Picture.h"

// Media made and inspected by the ffmpeg programs, so that our own code is not its own witness.
namespace arshow {

/// Runs `ffmpeg <arguments> <path>` and gives the path.
std::string MakeMedia(const std::string& path, const std::string& arguments);

/// A tone of the given pitch at an eighth of full level, in the format that the path's extension names.
std::string MakeTone(const std::string& path, float seconds, int hertz = 440);

/// A grey video of 30 frames a second whose brightness tells the frame: see FrameNumber(). At most 31 frames.
std::string MakeCountingVideo(const std::string& path, int frames, Size size = {64, 32},
                              const std::string& moreInputs = "");
/// The frame of a counting video that a pixel is from.
inline int FrameNumber(const std::uint8_t* pixel) { return (pixel[1] + 4) / 8; }

/// What ffprobe says of a file's entries, such as "stream=width,height": a line for each stream, the values
/// joined by commas.
std::string Probe(const std::string& path, const std::string& entries);

}  // namespace arshow
