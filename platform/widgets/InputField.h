#pragma once

#include "widgets/Control.h"
#include "widgets/Label.h"

namespace arshow {

/// One line of text that the user types, with a caret. A tap focuses it and selects all, so typing replaces
/// it.
class InputField final : public Control {
public:
    void Fields(FieldList& fields) override;

    const std::string& Text() const;
    /// Raises `changed` if the text changes.
    void SetText(std::string text);
    bool IsFocused() const;

    Ref<Label> label;
    /// Seen while the text is empty.
    Ref<Label> placeholder;
    Event<std::string> changed;
    /// On Enter, and when a touch elsewhere or hiding takes the focus away.
    Event<std::string> editEnded;
};

}  // namespace arshow
