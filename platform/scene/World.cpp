/*
 * Keeps the running scene as a tree below the nameless object `top` and carries out the steps of a
 * frame on it. LoadScene() only notes a request, and SwitchScene() later destroys the old roots,
 * builds the new scene and raises `sceneLoaded`. Starts and destructions wait in lists that are
 * swapped out before their callbacks run, so that whatever a callback adds falls into the next
 * round and does not disturb the loop under way.
 */
#include "scene/World.h"

#include <algorithm>
#include <utility>

#include "scene/LiveComponents.h"
#include "scene/Scheduler.h"

namespace arshow {
namespace {

/// Callbacks may give the step that calls them more to do. After this many rounds the rest has to wait, so
/// that no chain of them holds up a frame for ever.
constexpr int kMaxRounds = 32;

// Matches from the end upwards. For a "Bulb" below a "Lamp", "Lamp/Bulb" loses "Bulb", then the
// slash, and "Lamp" is matched against the parent. "BigBulb" leaves "Big", which has no slash at
// its end, so it fails.
bool PathEndsIn(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.name)) return false;
    path.remove_suffix(object.name.size());
    if (path.empty()) return true;
    const auto parent = object.Parent();
    return parent && path.ends_with('/') && PathEndsIn(*parent, path.substr(0, path.size() - 1));
}

}  // namespace

World::World()
    : live(std::make_unique<LiveComponents>()),
      scheduler(std::make_unique<Scheduler>()),
      top(new SceneObject("")) {
    top->inWorld = true;
    top->shown = true;
}

World::~World() {
    // Whatever the last callbacks create never wakes, so there is an end to them.
    top->shown = false;
    DestroyRoots(true);
}

void World::AddScene(std::string name, SceneBuilder builder) { scenes[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return scenes.contains(name); }

void World::LoadScene(std::string_view name) {
    if (HasScene(name)) {
        requestedScene = name;
    } else {
        LogError("There is no scene \"{}\"", name);
    }
}

void World::SwitchScene() {
    if (!requestedScene) return;
    // The request is cleared before any callback runs, so a LoadScene() made by one during the
    // switch is kept for the next switch.
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    DestroyRoots(false);
    sceneName = name;
    BuildScene(scenes.at(name));
    sceneLoaded.Raise(name);
}

void World::BuildScene(SceneBuilder builder) {
    SceneObject& backstage = *top->AddChild(sceneName);
    // The scene is built below an inactive object, so nothing in it is shown while it is half
    // done. If the builder throws, what it had added until then still moves into the world.
    backstage.SetActive(false);
    Guarded([&] { builder(backstage); });

    std::vector<Ref<Component>> components;
    for (const auto& object : backstage.Children()) {
        object->MoveUnder(*top);
        object->PassOnShown(components);
    }
    // The empty stand goes before the components settle, so that their callbacks do not meet it
    // among the roots.
    backstage.Free();
    for (const auto& component : components) component->Settle();
}

std::vector<Ref<SceneObject>> World::Roots() const { return top->Children(); }

Ref<SceneObject> World::FindObject(std::string_view path, Among among) const {
    Ref<SceneObject> found;
    top->Walk(among, [&](SceneObject& object) {
        const bool counts = &object != top.get() && (object.shown || among == Among::All);
        if (counts && PathEndsIn(object, path)) found = &object;
        return bool(found);
    });
    return found;
}

Object* World::FirstShown(ObjectKind kind) const {
    Object* found = nullptr;
    // `found` is assigned anew for each shown object. The walk goes on only while it is null, so
    // it ends as the first match or as null.
    top->Walk(Among::Active,
              [&](const SceneObject& object) { return object.shown && (found = object.First(kind)); });
    return found;
}

std::vector<Object*> World::AllLive(ObjectKind kind) { return live->OfKind(kind); }

void World::CallAfter(Owner owner, float seconds, Action call, std::optional<float> period) {
    scheduler->CallAfter(std::move(owner), seconds, std::move(call), period);
}

void World::BeginFrame(float seconds) {
    // A negative or NaN step counts as 0, so game time never runs backwards; the frame is counted
    // all the same.
    delta = seconds > 0 ? seconds : 0;
    now += delta;
    ++frame;
}

void World::RunStarts() {
    for (int round = 0; round < kMaxRounds && !waitingToStart.empty(); ++round) {
        auto waiting = std::exchange(waitingToStart, {});
        // Components that are gone leave empty handles, which must be out before the sort looks
        // into them. Lower start orders come first and equal ones go by waking: (5, 1), (0, 3),
        // (0, 2) run as (0, 2), (0, 3), (5, 1).
        std::erase_if(waiting, [](const auto& component) { return !component; });
        std::ranges::sort(waiting, {}, [](const auto& component) {
            return std::pair(component->StartOrder(), component->wakeStamp);
        });
        for (const auto& component : waiting) {
            if (component->started || !component->IsLive() || component->IsEnding()) continue;
            // Set before the call, so a Start() that throws is not repeated, and the component
            // still gets its updates.
            component->started = true;
            Guarded([&] { component->Start(); });
        }
    }
}

void World::CallLive(void (Component::*callback)()) {
    live->ForEach([callback](Component& component) {
        if (component.started && !component.IsEnding()) Guarded([&] { (component.*callback)(); });
    });
}

void World::RunUpdates() { CallLive(&Component::Update); }

void World::RunLateUpdates() { CallLive(&Component::LateUpdate); }

void World::RunRoutinesAndTimedCalls() {
    scheduler->ResumeRoutines();
    scheduler->MakeDueCalls();
}

void World::DestroyRoots(bool keptToo) {
    for (int round = 0; round < kMaxRounds; ++round) {
        // The roots are fetched again in each round, because last callbacks may create more. A
        // round that leaves both lists empty had nothing to destroy.
        for (const auto& root : Roots()) {
            if (keptToo || !root->kept) root->Destroy();
        }
        if (endedObjects.empty() && endedComponents.empty()) break;
        DestroyEnded();
    }
    scheduler->DropEndedCalls();
}

void World::DestroyEnded() {
    for (int round = 0; round < kMaxRounds && !(endedObjects.empty() && endedComponents.empty()); ++round) {
        DestroyObjects(std::exchange(endedObjects, {}), std::exchange(endedComponents, {}));
    }
}

// All last callbacks run before anything is detached or freed, so they can still reach the other
// parts that are going.
void World::DestroyObjects(const std::vector<Ref<SceneObject>>& objects,
                           std::vector<Ref<Component>> components) {
    std::erase_if(components, [](const auto& component) { return !component; });
    for (const auto& component : components) component->Finish();

    // A last callback may move yet another object below one that is going.
    for (bool anyFinished = true; anyFinished;) {
        // Collected before any of them finishes, since a callback may change the tree that is
        // being walked.
        std::vector<Ref<Component>> below;
        for (const auto& object : objects) {
            if (!object) continue;
            object->MarkEnding();
            object->leaving = true;
            object->UpdateShown();
            object->Walk(Among::All, [&](const SceneObject& part) {
                for (const auto& component : part.components) {
                    if (component->stage != Component::Stage::Finished) below.emplace_back(component.get());
                }
                return false;
            });
        }
        // Judged before Finish() changes the stages. If an awake part's callback moves an object
        // below, the next pass picks that up; a pass that meets no awake component is the last.
        anyFinished =
            std::ranges::any_of(below, [](const auto& one) { return one->stage == Component::Stage::Awake; });
        for (const auto& component : below) component->Finish();
    }

    scheduler->DropEndedRoutines();
    for (const auto& component : components) component->object->Detach(*component);
    for (const auto& object : objects) {
        // An object listed along with its parent may have gone with it, which leaves its handle
        // empty.
        if (object) object->Free();
    }
}

float Time::Delta() { return World::Get().delta; }

double Time::Now() { return World::Get().now; }

int Time::Frame() { return World::Get().frame; }

}  // namespace arshow
