#pragma once

#include "animation/Animation.h"
#include "core/Luck.h"
#include "physics/Physics.h"
#include "scene/Catalog.h"
#include "script/Scripts.h"
#include "support/RenderFixture.h"

namespace arshow {

/// A script named "test" that knows the scene object `box`, in a world at twenty frames a second.
class ScriptFixture : private Physics, private Scripts, public RenderFixture {
protected:
    ScriptFixture() {
        RegisterRender(catalog);
        RegisterAnimation(catalog);
        Restart();
    }

    void Restart() {
        script.emplace();
        Table().Set("box", Ref<Object>(box));
    }

    ScriptTable& Table() const { return *script.value().Environment(); }

    /// The errors that running it gave.
    std::vector<std::string> Execute(const std::string& source) {
        Table().Run(source, "test");
        return TakeErrors();
    }

    std::vector<std::string> TakeErrors() {
        const auto errors = log.Errors();
        log.entries.clear();
        return errors;
    }

    void Pass(float seconds) {
        constexpr float kFrame = 0.05f;
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            world.BeginFrame(kFrame);
            animation.Step(kFrame);
            world.DestroyEnded();
        }
    }

    Luck luck{true};
    Catalog catalog;
    Animation animation;
    Ref<SceneObject> box = SceneObject::Create("Box");
    std::optional<Script> script;
};

}  // namespace arshow
