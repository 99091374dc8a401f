#pragma once

#include "scene/Component.h"
#include "scene/Template.h"

namespace arshow {

/// How long the reason stands before the task ends as broken.
inline constexpr float kFailureSeconds = 0.5f;

/// What a mode shows when its tracking technique cannot be had: the reason in red across the top, and a
/// "Quit" button in the middle that quits the application. It lives on the scan manager's object, so the
/// end of the task takes it away.
class FailureScreen final : public Component {
public:
    /// Puts the screen up the first time, and shows `reason` on it.
    void Show(const std::string& reason);

protected:
    void Awake() override;

private:
    struct LabelStyle {
        Color color;
        float fontSize = 0;
    };

    /// How the reason is written.
    LabelStyle bb;
    Shared<Template> skin;
    Ref<SceneObject> screen;
};

}  // namespace arshow
