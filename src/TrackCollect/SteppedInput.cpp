/*
 * Turns typed numbers and button taps into calls of Type and Step, which a derived class
 * implements for the value it edits. FindWidgets has to run before Start, because Start attaches
 * listeners to the widgets it found.
 */
#include "TrackCollect/SteppedInput.h"

#include <cmath>

#include "Language/LanguageManager.h"
#include "core/Text.h"

namespace arshow {

void SteppedInput::FindWidgets(const SceneObject& buttons, const SceneObject& fields,
                               const SceneObject& step) {
    xButtons = buttons.Child("XButtons")->FindAllBelow<Button>();
    yButtons = buttons.Child("YButtons")->FindAllBelow<Button>();
    zButtons = buttons.Child("ZButtons")->FindAllBelow<Button>();
    inputFields = fields.Child("InputFields")->FindAllBelow<InputField>();
    amplitudeInputField = step.Child("Amplitude")->Get<InputField>();
}

void SteppedInput::Start() {
    amplitudeInputField->editEnded.Listen(this, [this](const std::string& text) { SetAmplitude(text); });
    Bind(0, xButtons);
    Bind(1, yButtons);
    Bind(2, zButtons);
}

void SteppedInput::Bind(int axis, const ButtonPair& buttons) {
    // Text that is no number ends here, before an edit is begun.
    inputFields.at(axis)->editEnded.Listen(this, [this, axis](const std::string& text) {
        const auto number = TypedNumber(text);
        if (number && BeginEdit()) Type(axis, *number);
    });
    // The amplitude is read at the tap, not at binding, so a new step size needs no rebinding.
    buttons.at(0)->clicked.Listen(this, [this, axis] { StepBy(axis, -amplitude); });
    buttons.at(1)->clicked.Listen(this, [this, axis] { StepBy(axis, amplitude); });
}

void SteppedInput::StepBy(int axis, float by) {
    if (!BeginEdit()) return;
    const float own = OwnValues()[axis];
    // With 1.5 in the field and a step of 0.1, Step gets from = 1.5 and by = 0.1; an unreadable
    // field falls back to the object's value.
    const float from = TypedNumber(inputFields[axis]->Text()).value_or(own);
    // Step may build on the field's number or on the object's own, so both sums have to be finite.
    if (std::isfinite(from + by) && std::isfinite(own + by)) Step(axis, from, by);
}

void SteppedInput::ShowOwnValues() {
    for (int axis = 0; axis < kAxes; ++axis) inputFields[axis]->SetText(FormatFloat(OwnValues()[axis]));
}

void SteppedInput::ShowRounded(int axis, float value) {
    // Expects one digit after the F: "{0:F3}" gives '3' - '0' = 3.
    const int decimals = inputFormat.at(inputFormat.find('F') + 1) - '0';
    inputFields[axis]->SetText(FormatFixed(value, decimals));
}

void SteppedInput::ShowWords(Label& stepTitle) {
    const auto language = LanguageManager::Instance();
    for (const auto& field : Self()->FindAllBelow<InputField>(Among::All)) {
        field->placeholder->text = language->GetControlPlaneInputWord();
    }
    stepTitle.text = language->GetControlPlaneAmplitudeWord();
}

void SteppedInput::SetAmplitude(const std::string& text) {
    const auto number = ParseFloat(text);
    if (!number) return;
    // A negative step would swap the minus and plus buttons, so it becomes 0, as NaN does.
    if (*number < 0 || std::isnan(*number)) {
        amplitudeInputField->SetText("0");
        amplitude = 0;
    } else if (std::isfinite(*number)) {
        amplitude = *number;
    }
}

}  // namespace arshow
