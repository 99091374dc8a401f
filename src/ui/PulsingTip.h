#pragma once

#include "animation/Tween.h"

namespace arshow {

class Label;

/// The prompt of a scan screen, whose text pulses while its panel is open: until a surface or a place is
/// found.
class PulsingTip {
public:
    /// Starts the pulse; `panel` holds `text`.
    void Begin(const Ref<SceneObject>& panel, const Ref<Label>& text);
    void Open();
    void Close();

private:
    Ref<SceneObject> panel;
    Tween pulse;
};

}  // namespace arshow
