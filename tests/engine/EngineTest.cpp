/*
 * Checks the engine's frame loop through the log: callbacks of each kind write a note, a frame is
 * run, and the notes must come out in the expected order. The fixture gives every engine test a
 * log, a device whose step can be replaced, and an engine that can be ended and made again within
 * the test. Work posted by the host or finished in the background is answered inside a frame, so
 * nothing of it shows until RunFrame is called. The last test needs no engine and checks how an
 * Application fills in its folders.
 */
#include "engine/Engine.h"

#include <thread>

#include "animation/Tween.h"
#include "device/Device.h"
#include "scene/Background.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "support/LogCatcher.h"
#include "support/Zip.h"
#include "touch/Input.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

// A device without a camera frame. Its Step hands over to onStep, which lets a test note or throw
// at the very point where the engine steps the device.
struct SteppedDevice : Device {
    DeviceAbilities Abilities() const override { return {}; }
    void StartCamera() override {}
    void StopCamera() override {}
    void Step(float) override { onStep(); }
    const DeviceFrame* Frame() const override { return nullptr; }

    // Does nothing until a test sets it, so Step can call it unchecked.
    Action onStep = [] {};
};

/// Notes its callbacks in the log.
struct Reporter : Component {
    void Start() override { LogInfo("Start"); }
    void Update() override { LogInfo("Update"); }
    void LateUpdate() override { LogInfo("LateUpdate"); }
    void OnDestroy() override { LogInfo("OnDestroy"); }
};

// The action owns its note, so it can run long after the caller has returned. The note is passed
// as an argument and not as the format, so braces in it would do no harm.
Action Noting(std::string note) {
    return [note = std::move(note)] { LogInfo("{}", note); };
}

class EngineTest : public testing::Test {
protected:
    void RunFrame() { engine->RunFrame(1.0f / 30); }

    // The order of these members matters: the engine is made last and destroyed first, so the log
    // and the device are still there for whatever it does while ending.
    LogCatcher log;
    SteppedDevice device;
    std::optional<Engine> engine{
        EngineSettings{.graphics = {.screen = {16, 16}}, .sound = SoundOutput::Loopback, .repeatable = true}};
};

// From the tween to the host call, the callbacks are set up in exactly the reverse of the order
// expected, so the log can only come from the frame's own order.
TEST_F(EngineTest, AFrameTakesItsStepsInOrder) {
    const auto object = SceneObject::Create("Camera");
    const auto reporter = object->Add<Reporter>();
    object->Add<Camera>()->rendered.Listen(object, [object] {
        LogInfo("drawing");
        object->Destroy();
    });
    // Shorter than the frame of 1/30 second, so it completes within this one frame.
    TweenLocalPosition(object, kUp, 0.01f).OnComplete(object, Noting("tween"));
    reporter->After(0, Noting("timed call"));
    Input::Get().fingerDown.Listen(object, Noting("touch"));
    Input::Get().FeedTouch(0, TouchPhase::Down, {8, 8});
    device.onStep = Noting("device");
    InBackground(
        object, [] {}, [](const auto&) { LogInfo("load"); });
    // Posts from another thread, as a host may. The join makes sure that the call is queued before
    // the frame starts.
    std::jthread([this] { engine->Post(Noting("host call")); }).join();

    RunFrame();
    EXPECT_EQ(log.Infos(), (Notes{"host call", "load", "device", "Start", "touch", "Update", "timed call",
                                  "tween", "LateUpdate", "drawing", "OnDestroy"}));
}

TEST_F(EngineTest, WhatBeginsInAFrameIsAnsweredInTheNext) {
    const auto owner = SceneObject::Create("Owner");
    engine->Post([&] {
        engine->Post(Noting("host call"));
        InBackground(
            owner, [] {}, [](const auto&) { LogInfo("load"); });
        // The work is done before the first frame goes on, so a missing "load" there means that
        // the answer was held back, not that the worker was slow.
        WorkerPool::Get().WaitUntilIdle();
    });
    RunFrame();
    EXPECT_EQ(log.Infos(), Notes{});
    RunFrame();
    EXPECT_EQ(log.Infos(), (Notes{"host call", "load"}));
}

TEST_F(EngineTest, AFailingStepLeavesTheRestOfTheFrameToRun) {
    SceneObject::Create("Reporter")->Add<Reporter>();
    // Each error is caught at its own step and logged with its message, so the device is still
    // stepped after the host call fails, and the components still get their callbacks.
    engine->Post([] { throw Error("host"); });
    device.onStep = [] { throw Error("device"); };
    RunFrame();
    EXPECT_THAT(log.Errors(), ElementsAre("host", "device"));
    EXPECT_EQ(log.Infos(), (Notes{"Start", "Update", "LateUpdate"}));
}

TEST_F(EngineTest, APauseHoldsTimeAndCallsBack) {
    Application::Get().pauseChanged.Listen(SceneObject::Create("Owner"),
                                           [](bool paused) { LogInfo("{}", paused); });
    engine->Post(Noting("host call"));
    engine->SetPaused(true);
    // Repeating the same state must not call back again: the log holds a single "true".
    engine->SetPaused(true);
    // A paused frame neither moves time on nor runs the host call, which stays queued until the
    // first frame after the pause.
    RunFrame();
    EXPECT_EQ(Time::Now(), 0);
    engine->SetPaused(false);
    RunFrame();
    EXPECT_EQ(log.Infos(), (Notes{"true", "false", "host call"}));
}

TEST_F(EngineTest, EndsTidilyWithWorkUnderWayAndCanBeMadeAgain) {
    const auto reporter = SceneObject::Create("Kept")->Add<Reporter>();
    // Being kept across scenes does not spare the object from the end of the engine, so OnDestroy
    // is still expected.
    reporter->Self()->KeepAcrossScenes();
    Application::Get().quitting.Listen(reporter, Noting("quitting"));
    InBackground(
        reporter, [] {}, [](const auto&) { LogInfo("load"); });
    engine->Post(Noting("host call"));

    // The old engine is destroyed before the new one is built. Its unanswered load and host call
    // must go with it: were they carried over, the next frame would log them. Start and Update are
    // missing because the reporter never lived through a frame.
    engine.emplace(EngineSettings{.graphics = {.screen = {16, 16}}, .sound = SoundOutput::Loopback});
    RunFrame();
    EXPECT_EQ(log.Infos(), (Notes{"quitting", "OnDestroy"}));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(EngineTest, TemplatesKnowTheComponentsOfEveryFolder) {
    const Bytes zip = MakeZip({{"all.json", R"({"components": [
        {"type": "MeshRenderer", "mesh": "cube"}, {"type": "BoxCollider"}, {"type": "AudioSource"},
        {"type": "ClipPlayer"}, {"type": "Selectable"}],
        "children": [{"components": [{"type": "Canvas"}]}, {"components": [{"type": "ImageTarget"}]}]})"}});
    EXPECT_TRUE(Bundle(zip, "all.zip").Find("all"));
}

TEST(Application, MakesItsFoldersAbsolute) {
    {
        // Only the data folder is given, and the other two follow from it. In /home, "./data/"
        // gives /home/data for the cache and /home/data/maps for the maps. The block ends this
        // application before the next is made.
        const Application application({.dataFolder = "./data/"});
        EXPECT_EQ(application.Settings().cacheFolder, CurrentFolder() + "/data");
        EXPECT_EQ(application.Settings().maps, CurrentFolder() + "/data/maps");
    }
    // A web address must stay as written, without the current folder put before it.
    EXPECT_EQ(Application({.maps = "https://example.org/maps"}).Settings().maps, "https://example.org/maps");
}

}  // namespace
}  // namespace arshow
