#pragma once

#include "physics/Physics.h"
#include "scene/Catalog.h"
#include "scene/Template.h"
#include "support/RenderFixture.h"
#include "support/TempFolder.h"
#include "touch/Input.h"

namespace arshow {

using Notes = std::vector<std::string>;

/// A world on a screen of 200 by 400 pixels, with a camera at the origin and fingers to touch it.
class TouchStage : public RenderFixture {
public:
    /// The objects end while the services they use are still there.
    ~TouchStage() override {
        for (const auto& root : world.Roots()) root->Destroy();
        world.DestroyEnded();
    }

protected:
    TouchStage() : RenderFixture({200, 400}) {
        RegisterRender(catalog);
        RegisterPhysics(catalog);
        RegisterTouch(catalog);
        camera->Self()->SetPosition({});
        camera->background = kBlack;
    }

    Ref<SceneObject> Build(const std::string& json, const Ref<SceneObject>& parent = {}) {
        folder.Write("template.json", json);
        return ReadTemplate(*OpenFolder(folder.Path()), "template.json")->Instantiate(parent);
    }

    virtual void StepInput(float seconds) {
        input.Step(seconds, [this](Vector2 point) { return covered.Contains(point); });
    }

    void RunFrame() {
        constexpr float kSeconds = 1.0f / 30;
        world.BeginFrame(kSeconds);
        world.RunStarts();
        physics.Step(kSeconds);
        StepInput(kSeconds);
        world.RunUpdates();
        world.RunLateUpdates();
        world.DestroyEnded();
    }

    void Touch(TouchPhase phase, Vector2 point, int finger = 0) {
        input.FeedTouch(finger, phase, point);
        RunFrame();
    }

    void Drag(Vector2 from, Vector2 to) {
        Touch(TouchPhase::Down, from);
        Touch(TouchPhase::Move, to);
        Touch(TouchPhase::Up, to);
    }

    void Tap(Vector2 point) { Drag(point, point); }

    /// Notes `text` whenever the event is raised.
    void Watch(auto& event, const std::string& text) {
        event.Listen(camera, [this, text] { notes.push_back(text); });
    }

    Notes TakeNotes() { return std::exchange(notes, {}); }

    TempFolder folder;
    Catalog catalog;
    Physics physics;
    Input input;
    /// The part of the screen that counts as a widget.
    Rect covered;
    Notes notes;
};

}  // namespace arshow
