#include "engine/Engine.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "animation/Animation.h"
#include "ar/Tracking.h"
#include "core/Luck.h"
#include "core/Memory.h"
#include "core/WorkerPool.h"
#include "device/Device.h"
#include "import/Gltf.h"
#include "physics/Physics.h"
#include "render/Font.h"
#include "scene/Catalog.h"
#include "scene/World.h"
#include "script/Scripts.h"
#include "touch/Input.h"
#include "widgets/Widgets.h"

namespace arshow {
namespace {

/// However long a host took between frames, the show moves on by this much at most, in sound too.
constexpr float kLongestFrameSeconds = 1;

}  // namespace

/// Each service may use those above it, from its constructor to its destructor.
struct Engine::Services {
    explicit Services(const EngineSettings& settings)
        : repeatable(settings.repeatable),
          application(settings.application),
          graphics(settings.graphics),
          media(settings.sound) {}

    std::vector<Action> TakePosted() {
        const std::lock_guard lock(postedMutex);
        return std::exchange(posted, {});
    }

    void RunHostCallsAndLoads() {
        if (repeatable) workers.WaitUntilIdle();
        // Work that begins in this frame answers in a later one, however quick it is.
        const std::uint64_t earlierJobs = workers.JobsPosted();
        for (const Action& call : TakePosted()) Guarded(call);
        world->SwitchScene();
        workers.DeliverAnswers(earlierJobs);
    }

    const bool repeatable;
    bool paused = false;
    std::mutex postedMutex;
    std::vector<Action> posted;

    Device& device = Device::Get();
    Luck luck{repeatable};
    Application application;
    Graphics graphics;
    Font font;
    Catalog catalog;
    Scripts scripts;
    WorkerPool workers;
    /// Ends before all the others, which its components use to the last.
    std::optional<World> world{std::in_place};
    Media media;
    Physics physics;
    Animation animation;
    Input input;
    Widgets widgets;
    Tracking tracking;
};

Engine::Engine(const EngineSettings& settings) : services(std::make_unique<Services>(settings)) {
    KeepLittleFreeMemory();
    for (const auto add : {RegisterRender, RegisterPhysics, RegisterMedia, RegisterAnimation, RegisterImport,
                           RegisterTouch, RegisterWidgets, RegisterAr}) {
        add(services->catalog);
    }
}

Engine::~Engine() {
    services->application.quitting.Raise();
    services->world.reset();
    // What calls and answers still hold is let go while the services that it belongs to exist.
    services->workers.WaitUntilIdle();
    services->workers.DeliverAnswers();
    services->TakePosted();
}

void Engine::Post(std::function<void()> call) {
    const std::lock_guard lock(services->postedMutex);
    services->posted.push_back(std::move(call));
}

void Engine::RunFrame(float seconds) {
    if (services->paused) return;
    World& world = *services->world;
    world.BeginFrame(std::min(seconds, kLongestFrameSeconds));
    const float delta = Time::Delta();
    const auto isOverWidget = [this](Vector2 point) { return bool(services->widgets.GraphicAt(point)); };

    services->RunHostCallsAndLoads();
    Guarded([&] { services->device.Step(delta); });
    Guarded([&] { services->tracking.Step(); });
    world.RunStarts();
    Guarded([&] { services->physics.Step(delta); });
    Guarded([&] { services->input.Step(delta, isOverWidget); });
    Guarded([&] { services->widgets.Step(); });
    world.RunUpdates();
    world.RunRoutinesAndTimedCalls();
    Guarded([&] { services->animation.Step(delta); });
    Guarded([&] { services->media.Step(delta); });
    world.RunLateUpdates();
    Guarded([&] { services->widgets.LayOut(); });
    Guarded([&] { services->graphics.DrawFrame(); });
    world.DestroyEnded();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(services->paused, paused) == paused) return;
    services->media.SetPaused(paused);
    services->application.pauseChanged.Raise(paused);
}

}  // namespace arshow
