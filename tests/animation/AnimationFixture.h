/*
 * Gives tests a world whose time moves on in Pass, and objects read from JSON. The component types
 * are registered in the constructor, before a template can name them, and errors gather in the log
 * until TakeErrors empties it.
 */
#pragma once

#include "animation/Animation.h"
#include "physics/Physics.h"
#include "scene/Catalog.h"
#include "scene/Template.h"
#include "support/Near.h"
#include "support/RenderFixture.h"
#include "support/TempFolder.h"

namespace arshow {

/// A world in which animations run, at twenty frames a second.
class AnimationFixture : private Physics, public RenderFixture {
protected:
    AnimationFixture() {
        RegisterRender(catalog);
        RegisterAnimation(catalog);
    }

    void Pass(float seconds) {
        constexpr float kFrame = 0.05f;
        // Rounding keeps float error from losing a frame: 0.75 s gives 15. Starts and routines run
        // first, so the animation step already sees what they changed.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            world.BeginFrame(kFrame);
            world.RunStarts();
            world.RunRoutinesAndTimedCalls();
            animation.Step(kFrame);
            world.DestroyEnded();
        }
    }

    Ref<SceneObject> Instantiate(std::string_view json) {
        folder.Write("prop.json", json);
        return ReadTemplate(*OpenFolder(folder.Path()), "prop.json")->Instantiate();
    }

    std::vector<std::string> TakeErrors() {
        const auto errors = log.Errors();
        log.entries.clear();
        return errors;
    }

    TempFolder folder;
    Catalog catalog;
    Animation animation;
};

}  // namespace arshow
