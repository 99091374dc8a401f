/*
 * Moves a component through its life. Changes to its state end in Settle(), which compares what
 * the flags call for with whether the component is live, and calls the callbacks that close the
 * gap.
 */
#include "scene/Component.h"

#include <utility>

#include "scene/LiveComponents.h"
#include "scene/Scheduler.h"
#include "scene/World.h"

namespace arshow {

bool IsEnabledComponent(const Object& owner) { return static_cast<const Component&>(owner).IsLive(); }

void Component::Fields(FieldList& fields) {
    fields.Add("enabled", enabled).WhenSet([this] { Settle(); });
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Settle();
}

void Component::Destroy() {
    // Outside the world it is detached at once rather than queued.
    if (!object->inWorld) return object->Detach(*this);
    // A second call does nothing, so it is queued only once.
    if (IsEnding()) return;
    BeginEnding();
    World::Get().endedComponents.emplace_back(this);
}

void Component::Run(Routine routine) { World::Get().scheduler->Start(*this, std::move(routine)); }

void Component::After(float seconds, Action call) { World::Get().CallAfter(this, seconds, std::move(call)); }

void Component::Every(float period, Action call, float firstAfter) {
    World::Get().CallAfter(this, firstAfter, std::move(call), period);
}

void Component::Settle() {
    // During Awake() the stage is Waking, so a nested SetEnabled() only stores its flag, which the
    // next line then reads.
    if (stage == Stage::Asleep && object->shown && !IsEnding()) Wake();
    const bool wanted = stage == Stage::Awake && enabled && object->shown;
    if (wanted == IsLive()) return;

    World& world = World::Get();
    if (wanted) {
        // The stamp changes before the callback runs, so OnEnable() may disable the component
        // again and the nested Settle() sees it as live.
        liveStamp = world.live->Add(*this);
        if (!started) world.waitingToStart.emplace_back(this);
        Guarded([this] { OnEnable(); });
    } else {
        world.live->Remove(std::exchange(liveStamp, 0));
        Guarded([this] { OnDisable(); });
    }
}

void Component::Wake() {
    stage = Stage::Waking;
    wakeStamp = ++World::Get().wakings;
    try {
        Awake();
        stage = Stage::Awake;
    } catch (...) {
        // This stage also makes Finish() leave out OnDestroy().
        stage = Stage::Finished;
        LogCurrentException();
    }
}

void Component::Finish() {
    const bool wasAwake = std::exchange(stage, Stage::Finished) == Stage::Awake;
    // With the stage already Finished this can only switch off, so OnDisable() comes before
    // OnDestroy().
    Settle();
    if (wasAwake) Guarded([this] { OnDestroy(); });
}

}  // namespace arshow
