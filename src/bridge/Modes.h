#pragma once

#include <array>
#include <span>
#include <string_view>

namespace arshow {

enum class ScanMode {
    MegaTrack,
    ImageTrack,
    PlaneTrack,
    MegaTrackCollect,
    ImageTrackCollect,
    PlaneMotionTrack,
    CheckDevice,
    SMapTrack,
    SMapTrackCollectMap,
    SMapTrackCollect,
    PlaneAREngine,
    LocationTrack,
    ImageMotionTrack,
    ImageMotionTrackCollect,
    PlaneMotionTrackCollect,
    PlaneTrackCollect,
    PlaneAREngineCollect,
};

enum class PlayMode { None, Play, Collect, Check };

enum class Language { zh_Simp, zh_Trad, en };
inline auto EnumNames(Language) { return std::array{"zh_Simp", "zh_Trad", "en"}; }

/// What a command's `scanMode` text stands for. The text is also the name of the mode's scene.
struct Mode {
    std::string_view name;
    ScanMode scanMode;
    PlayMode playMode;
};

std::span<const Mode> Modes();

/// The modes that show objects on tracked pictures.
bool IsImageMode(ScanMode mode);
/// The modes in which the user places the show on a surface.
bool IsPlaneMode(ScanMode mode);

}  // namespace arshow
