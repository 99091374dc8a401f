/*
 * Plays the finding of stored maps, as a "map" or as a "block", and checks when the show appears,
 * stays or goes. Plays that must not find anything end in ExpectStillScanning; the others wait
 * until the scan panel has gone or the lighthouse is shown. Maps come from the sample, from a scan
 * made in the test, or from damaged copies and local servers. The last test asks for the device
 * report alone.
 */
#include "core/Request.h"
#include "maps/Gallery.h"
#include "scanning/sparse/SMapTrackCollectMapManager.h"
#include "scene/World.h"
#include "support/LogCatcher.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ends by tapping Back, which leaves the scene, so checks of the scan itself must come before it.
// The parameter is the total number of error records expected so far.
void ExpectStillScanning(Play& play, std::size_t errors = 0) {
    EXPECT_TRUE(play.IsShown("MegaScan"));
    EXPECT_FALSE(play.IsShown("lighthouse"));
    EXPECT_THAT(play.Errors(), testing::SizeIs(errors));
    play.Tap("Back");
    play.Await("UNITY_BACK");
}

TEST(MapFinding, AnotherRoomIsNeverTakenForTheMap) {
    // A block is never given up, so one false match would show.
    for (const int seed : {2, 6}) {
        // fmt turns doubled braces into single ones, so "{{route}}" comes out as "{route}" for the
        // play's setup to fill in; the lone {} takes the seed.
        Play play({.camera = fmt::format(
                       R"({{"seed": {}, "posters": [{{"image": "{{route}}/postcard.jpg"}}]}})", seed)});
        play.Start(SampleCommand("block"));
        play.Wait(0.3f);
        play.Walk(Vector3(-1.2f, 1.5f, 1), Vector3(-2, 1, 4), 0.6f);
        play.Walk(Vector3(1, 1.4f, 2.4f), Vector3(2.5f, 0.6f, 4), 1);
        ExpectStillScanning(play);
    }
}

TEST(MapFinding, AMapFromAShortWalkInABareRoomIsFoundFromFurtherAway) {
    const Vector3 spot{0, 1.5f, 2.5f};
    Play play({.camera = "{}", .screen = {360, 640}});
    play.Start(SampleCommand("map-building"));
    play.Walk(kMapOrigin + 2.0f * kForward, std::nullopt, 2);
    play.Tap("Save");
    const auto map = ReadRecord<MapData>(play.Await("U3d_MapData"), "The map's data");

    // Stands 1.8 to the side of the line walked while scanning, so the map has to be recognised
    // from a place it was not taken from.
    play.Walk(Vector3(-1.8f, 1.7f, 1), spot, 0);
    play.Start(SampleCommand("map", {{"\"gallery\"", '"' + map.ID + '"'}}));
    EXPECT_TRUE(Eventually(play, [&] { return play.IsShown("lighthouse"); }));
}

TEST(MapFinding, AMapThatCannotBeHadIsNeverFound) {
    const Nginx server;
    const TempFolder folder;
    const std::string map = ReadText(SamplePath("maps/sample/gallery.map"));
    WriteFile(server.Folder() + "/sample/gallery.map", AsBytes(map));
    folder.Write("outside.map", map);
    // One copy lacks its last 44 bytes; the other keeps its length but has four bytes overwritten,
    // so its size alone does not give it away.
    folder.Write("cut/sample/gallery.map", map.substr(0, map.size() - 44));
    folder.Write("corrupt/sample/gallery.map", std::string(map).replace(map.size() - 100, 4, "ruin"));

    // An intact map lies where "../../outside" leads from cut/sample, so that case must fail
    // through the check of the id and not for want of a file.
    const std::tuple<std::string, Changes, std::string> cases[] = {
        {server.Address(), LoggedIn("wrong-secret"), "HTTP 401"},
        {server.Address(), LoggedIn(Nginx::kSecret, {{"\"gallery\"", "\"cellar\""}}), "HTTP 404"},
        {SilentServer().Address(), {}, "connect"},
        {folder.Path("cut"), {}, "ends early"},
        {folder.Path("corrupt"), {}, "damaged"},
        {folder.Path("cut"), {{"\"gallery\"", "\"../../outside\""}}, "map id"},
        {folder.Path("cut"), {{R"("appid": "sample")", R"("appid": "../..")"}}, "app id"}};
    // The flag flips with each case, so the cases alternate between "block" and "map", beginning
    // with "block".
    for (bool asBlock = false; const auto& [store, changes, reason] : cases) {
        SCOPED_TRACE(reason);
        Play play(WithStore(store));
        play.Walk(kMapOrigin, kPosterWall, 0);
        play.Start(SampleCommand((asBlock = !asBlock) ? "block" : "map", changes));
        Eventually(play, [&] { return !play.Errors().empty(); });
        EXPECT_THAT(play.Errors(), ElementsAre(AllOf(HasSubstr("map"), HasSubstr(reason))));
        // Leaves time for a second error to show up, as the failure must be reported once.
        play.Wait(0.3f);
        ExpectStillScanning(play, 1);
    }
}

TEST(MapFinding, AServerThatStallsBlocksNoFrameAndIsLeftWithTheScene) {
    const SilentServer server;
    Play play(WithStore(server.Address()));
    play.Start(SampleCommand("map"));
    ASSERT_TRUE(Eventually(play, Request::AnyOpen));
    ExpectStillScanning(play);
    // The helper's tap on Back has left the scene, which must have closed the stalled request.
    EXPECT_FALSE(Request::AnyOpen());
}

TEST(MapFinding, ALostMapTakesItsShowAlongAndABlockStays) {
    for (const auto& [sample, stays] : {std::pair{"map", false}, {"block", true}}) {
        SCOPED_TRACE(sample);
        Play play;
        EnterGallery(play, SampleCommand(sample, {{"Track\"", "TrackM\""}}));
        play.TurnAway();
        // Losing the map does not hide the show at once. After four more seconds the map's show
        // has gone and the scan panel is back, while the block's show stays.
        EXPECT_TRUE(play.IsShown("lighthouse"));
        play.Wait(4);
        EXPECT_EQ(play.IsShown("lighthouse"), stays);
        EXPECT_EQ(play.IsShown("ShadowPlane"), stays);
        EXPECT_EQ(play.IsShown("MegaScan"), !stays);

        play.Walk({}, kPosterWall, 0);
        play.Wait(0.4f);
        EXPECT_TRUE(play.IsShown("lighthouse") && !play.IsShown("MegaScan"));
        EXPECT_THAT(play.Errors(), IsEmpty());
    }
}

TEST(MapFinding, ADeviceWithoutMotionCannotUseMaps) {
    Play play({.camera = R"({"device": {"motion": false}})"});
    for (const char* sample : {"map", "block", "map-building"}) {
        // Start would wait for a show that never becomes ready here, so the command is sent with
        // Command.
        play.Command(SampleCommand(sample));
        play.Await("UNITY_BROKEN");
    }
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(DeviceCheck, ReportsWhatTheDeviceOffersAndLeavesQuietly) {
    // Camera, expected type, motion status and camera status. Motion is preferred, which leaves a
    // working camera "NotSelected"; without motion the camera serves, and without permission
    // neither does.
    const std::array<std::string, 4> cases[] = {
        {"{}", "Motion Tracker", "Available", "NotSelected"},
        {R"({"device": {"motion": false}})", "Camera Device", "Unavailable", "Available"},
        {SamplePath("route/sailing.mp4"), "Camera Device", "Unavailable", "Available"},
        {R"({"device": {"cameraPermission": false}})", "None", "Unavailable", "Unavailable"}};
    for (const auto& [camera, type, motion, pictures] : cases) {
        Play play({.camera = camera});
        play.Command(SampleCommand("device-check"));
        play.Wait(0.4f);
        // The raw strings need a delimiter of their own, since the text contains )" after each
        // source's name.
        EXPECT_THAT(
            play.Sent("U3d_CheckDevice"),
            ElementsAre(fmt::format(
                R"json({{"ARType":"{}","Reports":[)json"
                R"json({{"Name":"Motion Tracker (MotionFrameSource)","availabilityStatus":"{}"}},)json"
                R"json({{"Name":"Camera Device (CameraFrameSource)","availabilityStatus":"{}"}}]}})json",
                type, motion, pictures)));
        EXPECT_THAT(play.Statuses(), IsEmpty());
        EXPECT_EQ(World::Get().SceneName(), "Null");
    }
}

}  // namespace
}  // namespace arshow
