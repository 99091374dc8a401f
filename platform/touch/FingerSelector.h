#pragma once

#include "render/Camera.h"
#include "touch/Selectable.h"

namespace arshow {

enum class SelectionLimit { Unlimited, StopAtMax, DeselectFirst };
inline auto EnumNames(SelectionLimit) { return std::array{"Unlimited", "StopAtMax", "DeselectFirst"}; }

/// Selects what a finger comes down on, unless it comes down on a widget. A scene has one. Only what its
/// camera draws can be selected.
class FingerSelector final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// An object is deselected when the last finger that selected it lifts.
    bool deselectWithFingers = true;
    SelectionLimit limit = SelectionLimit::Unlimited;
    int maxSelected = 1;
    /// The main camera when empty.
    Ref<Camera> camera;

private:
    friend class Input;

    void Press(const Ref<Finger>& finger);
    void Release(const Ref<Finger>& finger);
    Ref<Selectable> SelectableAt(Vector2 point) const;
    /// Whether the limit allows one more, after deselecting what has to give way.
    bool MakeRoom();

    /// Oldest first.
    std::vector<Ref<Selectable>> selection;
};

}  // namespace arshow
