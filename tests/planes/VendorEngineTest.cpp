/*
 * Drives the plane-vendor command on devices whose settings make the AR engine or the camera
 * permission behave in a chosen way. A failure goes through stages: its text appears on screen and
 * goes to the host, and within about another second the task ends with one UNITY_BROKEN. The tests
 * tell the stages apart by the lengths of their waits, so a longer first wait could find the task
 * already over.
 */
#include "planes/PlanePlay.h"
#include "scanning/plane/SessionComponent.h"
#include "support/Near.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kNoCamera = "This app require camera permission";

TEST(VendorEngine, EachFailureTellsTheHostAndShowsItsTextAndThenEndsTheTaskOnce) {
    const std::pair<const char*, std::string> cases[] = {
        {R"({"vendorEngine": "InstallTimesOut"})", "Network is not available, retry later!"},
        {R"({"vendorEngine": false})", "This Device does not support AR!"},
        {R"({"vendorEngine": "SystemNotCompatible"})", "This EMUI does not support AR!"},
        {R"({"vendorEngine": "InstallDeclined"})", "User decline installation right now, quit"},
        {R"({"cameraPermission": false})", kNoCamera},
        {R"({"cameraPermission": "Blocked"})", kNoCamera},
        {R"({"vendorEngine": "SessionNotCompatible"})", "This device does not support AR"},
        {R"({"vendorEngine": "TooOld"})", "This AR Engine is too old, please update"},
        {R"({"vendorEngine": "NotInstalled"})", "This app depend on AREngine.apk, please install it"},
        {R"({"vendorEngine": "ConfigNotSupported"})",
         "This config is not supported on this device, exit now."},
    };
    for (const auto& [device, text] : cases) {
        SCOPED_TRACE(device);
        PlanePlay play(device);
        play.Command(SampleCommand("plane-vendor"));
        play.Wait(0.3f);
        // A pause while the failure is showing must not report it again; the counts of one error
        // and one status below confirm that.
        play.PauseAndResume();
        play.Wait(0.1f);
        EXPECT_EQ(play.Text("Failure/ErrorMessage"), text);
        // The host hears the reason before the end, to tell the user what to grant or install.
        EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr(text)));
        EXPECT_THAT(play.Statuses(), IsEmpty());
        play.Wait(1);
        EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_BROKEN"));
        EXPECT_THAT(play.Errors(), SizeIs(1));
    }
}

TEST(VendorEngine, AReasonWithoutATextOfItsOwnGetsAGeneralOne) {
    using Reason = VendorFailure::Reason;
    const std::string general = "AR is not available right now, quit";
    // Each function knows the reasons of its own stage and gives the general text for others.
    // Their texts for DeviceNotCompatible differ, in the letter case of "Device" among other
    // things, so the two cannot be swapped or merged.
    const std::tuple<const char* (*)(Reason), Reason, std::string> cases[] = {
        {Common::InstallFailureText, Reason::TooOld, general},
        {Common::InstallFailureText, Reason::CameraDenied, general},
        {Common::ConnectFailureText, Reason::InstallDeclined, general},
        {Common::InstallFailureText, Reason::DeviceNotCompatible, "This Device does not support AR!"},
        {Common::ConnectFailureText, Reason::DeviceNotCompatible, "This device does not support AR"}};
    for (const auto& [text, reason, expected] : cases) EXPECT_EQ(text(reason), expected);
}

TEST(VendorEngine, FailsOnResumingWithoutTheCamera) {
    PlanePlay play(R"({"cameraPermission": "OneTime"})");
    play.Start(SampleCommand("plane-vendor"));
    // A OneTime permission is gone after the pause, so a session that started well fails on the
    // first frame back.
    play.PauseAndResume();
    play.Wait();
    EXPECT_EQ(play.Text("Failure/ErrorMessage"), kNoCamera);
    play.Await("UNITY_BROKEN", 1);
}

TEST(VendorEngine, TheQuitButtonQuitsTheApplication) {
    PlanePlay play(R"({"vendorEngine": false})");
    play.Command(SampleCommand("plane-vendor"));
    // Kept short so that the failure is still on screen to be pressed; the task would end by
    // itself soon after.
    play.Wait(0.1f);
    EXPECT_FALSE(play.desktop.player.Wishes().quit);
    play.Press("Failure/Quit");
    play.desktop.player.Touch(Actor::kFirstFinger, TouchPhase::Up, {90, 160});
    play.desktop.player.RunFrame(0.01f);
    EXPECT_TRUE(play.desktop.player.Wishes().quit);
}

TEST(VendorEngine, ConnectsOnTheReturnFromTheInstallerAndAsksForTheCamera) {
    PlanePlay play(R"({"vendorEngine": "Installable", "cameraPermission": "OnRequest"})");
    play.Command(SampleCommand("plane-vendor"));
    play.Wait(1);
    // The task is neither loaded nor broken while the installer is awaited; the pause and resume
    // below stand for the user's return from it.
    EXPECT_THAT(play.Statuses(), IsEmpty());
    play.PauseAndResume();
    play.Await("UNITY_LOADFINISH", 1);
}

TEST(VendorEngine, TheWorldOutlastsAPause) {
    PlanePlay play;
    play.Start(SampleCommand("plane-vendor"));
    play.Aim({2, 0, 1}, Vector3(1, 1.5f, 0));
    play.PauseAndResume();
    // The device now stands at x = 1. Had the pause moved the world's origin there, the reticle
    // would be at {1, -1.5, 2}.
    play.Aim({2, 0, 2});
    EXPECT_THAT(play.Object("PlaneTarget")->Position(), IsCloseTo({2, -1.5f, 2}, 0.01f));
}

TEST(VendorEngine, TheBackKeyEndsTheTaskAsBrokenOnceAndWithoutAText) {
    PlanePlay play;
    play.Start(SampleCommand("plane-vendor"));
    play.desktop.player.PressKey(Key::Escape, true);
    play.Wait(0.3f);
    EXPECT_FALSE(FindByPath("Failure"));
    play.Wait(1);
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_BROKEN"));
}

}  // namespace
}  // namespace arshow
