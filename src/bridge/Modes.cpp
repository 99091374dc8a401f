/*
 * Holds the fixed table that ties a command's scanMode text to a scan mode and a play mode, and
 * sorts scan modes into picture and surface groups. The groups do not overlap, and modes such as
 * MegaTrack and LocationTrack are in neither.
 */
#include "bridge/Modes.h"

namespace arshow {

using enum ScanMode;

std::span<const Mode> Modes() {
    using enum PlayMode;
    // Static storage keeps the returned span valid after the call. Names are unique but scan modes
    // are not: "MegaTrack" and "MegaTrackM" both give MegaTrack with Play, so a scene's name
    // cannot be told from its scan mode alone.
    static constexpr Mode kModes[] = {
        {"MegaTrack", MegaTrack, Play},
        {"MegaTrackM", MegaTrack, Play},
        {"ImageTrack", ImageTrack, Play},
        {"PlaneTrack", PlaneTrack, Play},
        {"MegaTrackCollect", MegaTrackCollect, Collect},
        {"MegaTrackCollectM", MegaTrackCollect, Collect},
        {"ImageTrackCollect", ImageTrackCollect, Collect},
        {"PlaneMotionTrack", PlaneMotionTrack, Play},
        {"CheckDevice", CheckDevice, Check},
        {"SMapTrack", SMapTrack, Play},
        {"SMapTrackM", SMapTrack, Play},
        {"SMapTrackCollectMap", SMapTrackCollectMap, Collect},
        {"SMapTrackCollectMapM", SMapTrackCollectMap, Collect},
        {"SMapTrackCollect", SMapTrackCollect, Collect},
        {"SMapTrackCollectM", SMapTrackCollect, Collect},
        {"PlaneAREngineTrack", PlaneAREngine, Play},
        {"LocationTrack", LocationTrack, Play},
        {"ImageMotionTrack", ImageMotionTrack, Play},
        {"ImageMotionTrackCollect", ImageMotionTrackCollect, Collect},
        {"PlaneMotionTrackCollect", PlaneMotionTrackCollect, Collect},
        {"PlaneTrackCollect", PlaneTrackCollect, Collect},
        {"PlaneAREngineTrackCollect", PlaneAREngineCollect, Collect},
    };
    return kModes;
}

// A new picture mode has to be added here by hand as well as to the table, or it counts as no
// image mode.
bool IsImageMode(ScanMode mode) {
    return mode == ImageTrack || mode == ImageTrackCollect || mode == ImageMotionTrack ||
           mode == ImageMotionTrackCollect;
}

bool IsPlaneMode(ScanMode mode) {
    return mode == PlaneTrack || mode == PlaneTrackCollect || mode == PlaneMotionTrack ||
           mode == PlaneMotionTrackCollect || mode == PlaneAREngine || mode == PlaneAREngineCollect;
}

}  // namespace arshow
