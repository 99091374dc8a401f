/*
 * Runs commands on a whole player and acts as its user. Perform gets the player from Idle, and
 * Load sends the command, moves the camera and waits; if a task is then going, ShowAll and Fiddle
 * show its objects and touch them. EndTask follows in either case and checks that nothing is left
 * over. The steps share one player, which lives through many commands, so what one command left
 * behind would reach the next.
 */
#include "fuzz/targets/Stage.h"

#include <nlohmann/json.hpp>

#include "bridge/Commander.h"
#include "physics/Collider.h"
#include "show/ShowManager.h"
#include "widgets/Control.h"

namespace arshow::fuzz {
namespace {

constexpr Size kScreen{36, 80};
/// The host keeps every message, so it is replaced now and then.
constexpr int kCommandsPerPlayer = 1000;
constexpr int kFramesToLoad = 20;
constexpr int kTouches = 3;
constexpr float kLongFrames[] = {0.1f, 1, 3};

std::vector<Vector2> PlacesToTouch() {
    std::vector<Vector2> places;
    const auto add = [&](const auto& components) {
        for (const auto& component : components) {
            // A component may have no point on the screen. NaN or infinity in either coordinate
            // spoils the sum, so one test covers both.
            const auto place = ScreenPointOf(*component->Self());
            if (place && std::isfinite(place->x + place->y)) places.push_back(*place);
        }
    };
    add(World::Get().Live<Collider>());
    add(World::Get().Live<Control>());
    // The centre, (18, 40) here, is added in any case, so there is a place to pick even when the
    // show has none.
    places.push_back(Vector2(kScreen) / 2.0f);
    return places;
}

}  // namespace

Stage::Stage() {
    // Inputs name servers, and none of them is to be asked. This is before the stage makes a player, whose
    // threads read the environment.
    for (const char* proxy : {"http_proxy", "https_proxy"}) {
        setenv(proxy, "http://127.0.0.1:1", true);  // NOLINT(concurrency-mt-unsafe)
    }
    // These lists name hosts that bypass the proxy, so leaving either set could let requests out.
    for (const char* exceptions : {"no_proxy", "NO_PROXY"}) {
        unsetenv(exceptions);  // NOLINT(concurrency-mt-unsafe)
    }
}

Play& Stage::Next() {
    // Next does not count, so the player it returns is the one that the following Idle or Perform
    // uses.
    if (!play || commands == kCommandsPerPlayer) {
        PlaySetup setup{.screen = kScreen};
        setup.player.engine.graphics.smoothEdges = false;
        // The old player is destroyed before the new one is built, so two never exist side by side
        // here.
        play.emplace(setup);
        commands = 0;
    }
    return *play;
}

Play& Stage::Idle() {
    Next();
    ++commands;
    return *play;
}

bool Stage::Perform(const std::string& command, unsigned seed) {
    Idle();
    const bool ready = Load(command);
    if (play->desktop.player.IsBusy()) {
        // The touches depend on the seed alone for their dice, so the same command and seed draw
        // the same numbers again.
        Dice dice(seed);
        ShowAll();
        Fiddle(dice);
    }
    EndTask();
    return ready;
}

bool Stage::Load(const std::string& command) {
    play->Command(command);
    play->Wait();
    const auto commander = Commander::Instance();
    if (IsImageMode(CurrentCommand().scanMode)) {
        play->Walk(Vector3(0, 1.5f, 2.9f), Vector3(0, 1.5f, 4), 0);
    } else {
        play->Walk(Vector3(0.2f, 1.5f, 0.3f), Vector3(0, 0, 3.2f), 0);
    }
    // Waits at most 20 more times, and less when the commander is done or the finish has been
    // sent. A task still loading after that is carried on with.
    for (int frame = 0; frame < kFramesToLoad && commander->IsBusy() && !CurrentCommand().sendFinished; ++frame)
        play->Wait();
    // Motion tracking is right to refuse a wall, and the check of the device has no show and only answers.
    if (play->desktop.mailbox.Take("UNITY_BROKEN")) return CurrentCommand().scanMode == ScanMode::PlaneMotionTrack;
    return play->desktop.mailbox.Take("UNITY_LOADFINISH") || CurrentCommand().playMode == PlayMode::Check;
}

void Stage::ShowAll() {
    // The cover fades, and what is in sight is found and placed.
    for (int frame = 0; frame < 3; ++frame) play->desktop.player.RunFrame(0.5f);
    if (IsPlaneMode(CurrentCommand().scanMode)) play->Tap(Vector2(kScreen) / 2.0f);

    const auto show = ShowManager::Existing();
    if (!show) return;
    const auto inSight = SceneObject::Create("InSight");
    if (Camera::Main())
        inSight->SetPosition(Camera::Main()->Self()->Position() + Camera::Main()->Self()->Forward());
    for (const auto& object : show->GetAllObjects()) Guarded([&] { object->Show(inSight, true); });
    play->Wait();
}

void Stage::Fiddle(Dice& dice) {
    for (int touch = 0; touch < kTouches; ++touch) {
        // Gathered again for each touch, because the last one may have moved, hidden or removed
        // things.
        const std::vector<Vector2> places = PlacesToTouch();
        play->Press(dice.Pick(places));
        if (dice.OneIn(3)) {
            const bool pinch = dice.OneIn(2);
            if (pinch) play->Press(dice.Pick(places), Actor::kFirstFinger + 1);
            // The offset keeps this a real move even when the dice pick the place already pressed.
            // One touch in six also has the second finger down.
            play->Move(dice.Pick(places) + Vector2(5), 0);
            if (pinch) play->Lift(Actor::kFirstFinger + 1);
        }
        play->Lift();
    }
    // Together 4.1 seconds pass, in steps far longer than a usual frame.
    for (const float seconds : kLongFrames) play->desktop.player.RunFrame(seconds);
}

void Stage::EndTask() {
    Commander::Instance()->ReleaseSceneToNull();
    // The release gets time to take effect before the two checks look at what is left.
    play->Wait();
    if (play->desktop.player.IsBusy()) throw Error("The task does not end");
    if (World::Get().FindComponent<ObjectBasic>()) throw Error("An object of the show outlives its task");
}

Json OnTheFloor(Json command) {
    command["scanMode"] = "PlaneTrack";
    // The inner braces hold one element and so make a list, while the outer pairs make an object.
    // Only the first asset is named, and the command has to have one.
    command["scanInfo"] = {{"planeType", "horizontal"}, {"assetName", {command["assets"][0]["assetName"]}}};
    return command;
}

}  // namespace arshow::fuzz
