/*
 * Runs the scan modes of a table one after another in a single Play, checking that the scene of
 * that name loads, shows its own screen and goes back on a tap. Because the Play is shared, a mode
 * also has to leave nothing behind that disturbs the next. The device check, which answers with a
 * message of its own, has a separate test.
 */
#include "kit/Play.h"
#include "scene/World.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ModeCase {
    std::string mode;
    /// The sample whose command it plays.
    std::string sample;
    /// An object that shows that the mode's own screen is up.
    std::string sign;
    // Whether the scene holds a ControlPlane; rows that leave this out get false.
    bool hasPanel = false;
};

const ModeCase kModes[] = {
    {"ImageTrack", "image", "Line"},
    {"ImageTrackCollect", "collect-image", "Line", true},
    {"ImageMotionTrack", "image-motion", "Line"},
    {"ImageMotionTrackCollect", "collect-image-motion", "Line", true},
    {"PlaneTrack", "plane", "TipAnimator"},
    {"PlaneTrackCollect", "collect-plane", "TipAnimator", true},
    {"PlaneMotionTrack", "plane-motion", "TipAnimator"},
    {"PlaneMotionTrackCollect", "collect-plane-motion", "TipAnimator", true},
    {"PlaneAREngineTrack", "plane-vendor", "TipAnimator"},
    {"PlaneAREngineTrackCollect", "collect-plane-vendor", "TipAnimator", true},
    {"MegaTrack", "block", "MegaScan"},
    {"MegaTrackM", "block", "MegaScan"},
    {"MegaTrackCollect", "collect-block", "MegaScan", true},
    {"MegaTrackCollectM", "collect-block", "MegaScan", true},
    {"SMapTrack", "map", "MegaScan"},
    {"SMapTrackM", "map", "MegaScan"},
    {"SMapTrackCollect", "collect-map", "MegaScan", true},
    {"SMapTrackCollectM", "collect-map", "MegaScan", true},
    {"SMapTrackCollectMap", "map-building", "Canvas/Save"},
    {"SMapTrackCollectMapM", "map-building", "Canvas/Save"},
    {"LocationTrack", "location", "Canvas"},
};

TEST(Modes, EachLoadsItsSceneBecomesReadyAndGoesBack) {
    Play play({.camera = "{}", .screen = {90, 160}});
    for (const auto& [mode, sample, sign, hasPanel] : kModes) {
        SCOPED_TRACE(mode);
        // A mode ending in M borrows the command of its namesake: for MegaTrackM, "MegaTrack" is
        // replaced by "MegaTrackM". The quotes keep longer names from matching. For the other
        // modes the replacement changes nothing.
        const std::string sibling = mode.ends_with('M') ? mode.substr(0, mode.size() - 1) : mode;
        play.Start(SampleCommand(sample, {{'"' + sibling + '"', '"' + mode + '"'}}));
        EXPECT_EQ(World::Get().SceneName(), mode);
        EXPECT_TRUE(play.IsShown(sign));
        // The search takes in hidden objects too, so a panel that is present but not shown also
        // counts.
        EXPECT_EQ(static_cast<bool>(World::Get().FindObject("ControlPlane", Among::All)), hasPanel);
        play.Tap("Canvas/Back");
        play.Await("UNITY_BACK", 1);
    }
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Modes, TheDeviceCheckAnswersEvenWhenItsRecordCannotBeRead) {
    Play play;
    // The apiKey is a list here, which is reported as an error, yet the answer still comes.
    play.Command(R"({"lineID": "sample", "scanMode": "CheckDevice", "scanInfo": {"apiKey": []}})");
    play.Await("U3d_CheckDevice", 1);
    EXPECT_THAT(play.Errors(), ElementsAre(testing::HasSubstr("scanInfo.apiKey")));
}

}  // namespace
}  // namespace arshow
