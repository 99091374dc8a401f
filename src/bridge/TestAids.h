#pragma once

#include "scene/Component.h"

// For trying things out by hand; no scene of the player carries them.
namespace arshow {

/// Repeats the Commander's start-up at every click of the button on its object.
class TestButton final : public Component {
protected:
    void Start() override;
};

/// Logs in every frame whether one of its objects is active and on the screen.
class TestView final : public Component {
public:
    void Fields(FieldList& fields) override;

    std::vector<Ref<SceneObject>> cube;

protected:
    void Update() override;
};

}  // namespace arshow
