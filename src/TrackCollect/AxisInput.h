#pragma once

#include <optional>

#include "widgets/InputField.h"

namespace arshow {

/// The number that an operator has typed; none for what no pose can hold.
std::optional<float> TypedNumber(std::string_view text);

/// Ends a model's entry at once: its pose on the way is not its placement, and the rest would undo an edit.
void FinishEntry(const SceneObject& object);

/// Base of the panel's three inputs, each of which edits one part of an object's pose.
class AxisInput : public Component {
public:
    void Show(Ref<SceneObject> obj);
    void Hide() { Self()->SetActive(false); }

protected:
    /// Brings the widgets up to date with a newly given object.
    virtual void Refresh() = 0;

    int StartOrder() const override;

    /// Comes before every edit. False when there is no object.
    bool BeginEdit() const;

    Ref<SceneObject> controlObj;
};

}  // namespace arshow
