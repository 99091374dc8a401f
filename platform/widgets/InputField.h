#pragma once

#include "touch/Input.h"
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
    void SetText(std::string value);
    bool IsFocused() const;

    Ref<Label> label;
    /// Seen while the text is empty and the field is not being edited.
    Ref<Label> placeholder;
    Event<std::string> changed;
    /// On Enter, and when a touch elsewhere or hiding takes the focus away.
    Event<std::string> editEnded;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class Widgets;

    void OnUse() override;
    /// Takes this frame's text and keys.
    void Type(const Input& input);
    void EndEdit();
    /// Puts `typed` in the place of the selection, or else of the characters from `begin` to `end`.
    void Replace(int begin, int end, const std::u32string& typed);
    void MoveCaret(int to);
    int Length() const;
    void ShowText();

    std::string text;
    bool focused = false;
    bool allSelected = false;
    /// Counts characters.
    int caret = 0;
    double caretMovedAt = 0;
};

}  // namespace arshow
