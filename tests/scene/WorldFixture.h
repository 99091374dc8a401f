/*
 * Gives scene tests a fresh world, a log catcher and a component that records its callbacks.
 * RunFrames takes the world through the steps of a frame in a fixed order, during which each
 * Witness adds to one shared list that TakeNotes hands over and empties.
 */
#pragma once

#include <utility>

#include "scene/World.h"
#include "support/LogCatcher.h"

namespace arshow {

using Notes = std::vector<std::string>;

/// Notes its callbacks as "name.Callback", and does what a test wants in them.
class Witness : public Component {
public:
    // Shared by all Witnesses, so that the order of callbacks across objects shows; the fixture
    // clears it for each test.
    static inline Notes notes;

    // Keyed by the bare callback name, such as "Start".
    std::map<std::string, Action> actions;
    int order = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int StartOrder() const override { return order; }

private:
    void Note(const std::string& callback) {
        // The note comes before the action, so callbacks that the action sets off are listed after
        // it.
        notes.push_back(Name() + '.' + callback);
        if (actions.contains(callback)) actions[callback]();
    }
};

class WorldFixture : public testing::Test {
protected:
    WorldFixture() { Witness::notes.clear(); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.BeginFrame(1.0f / 30);
            world.SwitchScene();
            world.RunStarts();
            world.RunUpdates();
            world.RunRoutinesAndTimedCalls();
            world.RunLateUpdates();
            world.DestroyEnded();
        }
    }

    static Notes TakeNotes() { return std::exchange(Witness::notes, {}); }

    static Ref<Witness> AddHidden(const std::string& name) {
        const auto object = SceneObject::Create(name);
        object->SetActive(false);
        return object->Add<Witness>();
    }

    // Declared before world and so destroyed after it, which lets it catch what is logged while
    // the world is torn down.
    LogCatcher log;
    World world;
};

}  // namespace arshow
