/*
 * Edits one line of text with a caret and shows it in a label. A tap gives it focus and selects
 * everything; Type() then turns keys into calls of Replace() and MoveCaret(), until EndEdit()
 * closes the edit. All changes of the text go through SetText(), which raises `changed`. The caret
 * counts characters, not bytes, and stays between 0 and Length().
 */
#include "widgets/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Text.h"
#include "scene/World.h"
#include "widgets/Widgets.h"

namespace arshow {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("text", text).Within(0, kMaxShownTextBytes);
    fields.Add("label", label).Within(0, kMaxShownTextBytes);
    fields.Add("placeholder", placeholder).Within(0, kMaxShownTextBytes);
}

const std::string& InputField::Text() const { return text; }

void InputField::SetText(std::string value) {
    // Setting the same text again raises nothing, so two fields that copy each other come to rest.
    if (value == text) return;
    text = std::move(value);
    caret = std::min(caret, Length());
    ShowText();
    // Raised with a copy, so a handler that calls SetText() does not alter the text it was handed.
    changed.Raise(std::string(text));
}

bool InputField::IsFocused() const { return focused; }

void InputField::Awake() { ShowText(); }

void InputField::LateUpdate() {
    Control::LateUpdate();
    if (!IsInteractable()) EndEdit();
    // Needed each frame, as the caret blinks with time alone.
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::OnUse() {
    Widgets::Get().SetFocus(this);
    focused = true;
    MoveCaret(Length());
    // Has to follow MoveCaret(), which clears the selection.
    allSelected = !text.empty();
}

void InputField::Type(const Input& input) {
    std::u32string typed = DecodeUtf8(input.TypedText());
    // Drops control characters such as tabs and line breaks.
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    if (!typed.empty()) Replace(caret, caret, typed);
    // At the start this asks for -1 to 0, which Replace() cuts down to nothing. Delete at the end
    // is cut in the same way.
    if (input.WasPressed(Key::Backspace)) Replace(caret - 1, caret, {});
    if (input.WasPressed(Key::Delete)) Replace(caret, caret + 1, {});
    if (input.WasPressed(Key::Left)) MoveCaret(allSelected ? 0 : caret - 1);
    if (input.WasPressed(Key::Right)) MoveCaret(caret + 1);
    if (input.WasPressed(Key::Enter)) EndEdit();
}

void InputField::EndEdit() {
    // Lets the rest run once per edit, although LateUpdate() calls this every frame while the
    // field is locked.
    if (!std::exchange(focused, false)) return;
    allSelected = false;
    ShowText();
    editEnded.Raise(std::string(text));
}

void InputField::Replace(int begin, int end, const std::u32string& typed) {
    begin = allSelected ? 0 : std::max(begin, 0);
    end = allSelected ? Length() : std::min(end, Length());
    // Works on decoded characters, so Backspace after "ñ" removes both of its bytes. With
    // everything selected the given range is ignored and the whole text is replaced.
    SetText(EncodeUtf8(DecodeUtf8(text).replace(begin, end - begin, typed)));
    MoveCaret(begin + static_cast<int>(typed.size()));
}

void InputField::MoveCaret(int to) {
    caret = std::clamp(to, 0, Length());
    allSelected = false;
    // Restarts the blink, so the caret shows at once after a move.
    caretMovedAt = Time::Now();
}

int InputField::Length() const { return static_cast<int>(DecodeUtf8(text).size()); }

void InputField::ShowText() {
    // The caret of an empty field would stand in the middle of the placeholder's words.
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
    if (!label) return;
    label->text = text;
    label->wrap = false;
    label->shrinkToFit = true;
    label->highlighted = allSelected;
    label->caret.reset();
    // Visible in the first half of each second: 0.3 seconds after a move it shows, at 0.7 it does
    // not.
    if (focused && !allSelected && std::fmod(Time::Now() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
        label->caret = caret;
    }
}

}  // namespace arshow
