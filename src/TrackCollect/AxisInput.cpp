#include "TrackCollect/AxisInput.h"

#include <cmath>

#include "Language/LanguageManager.h"
#include "TrackCollect/StartOrder.h"
#include "core/Text.h"
#include "show/ModelBasic.h"
#include "widgets/Button.h"

namespace arshow {

std::optional<float> TypedNumber(std::string_view text) {
    const auto number = ParseFloat(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void FinishEntry(const SceneObject& object) {
    if (const auto model = object.Find<ModelBasic>()) model->FinishRising();
}

void AxisInput::Show(Ref<SceneObject> obj) {
    controlObj = std::move(obj);
    Refresh();
    Self()->SetActive(true);
}

void AxisInput::Start() {
    for (int axis = 0; axis < kAxes; ++axis) {
        inputFields.at(axis)->editEnded.Listen(this, [this, axis](const std::string& text) {
            if (BeginEdit()) Type(axis, text);
        });
    }
}

int AxisInput::StartOrder() const { return kInputStart; }

bool AxisInput::BeginEdit() const {
    if (controlObj) FinishEntry(*controlObj);
    return static_cast<bool>(controlObj);
}

void AxisInput::FindFields(std::string_view path) { inputFields = Child(path)->FindAllBelow<InputField>(); }

void AxisInput::ShowNumbers(Vector3 values, std::optional<int> decimals) {
    for (int axis = 0; axis < kAxes; ++axis) {
        inputFields[axis]->SetText(decimals ? FormatFixed(values[axis], *decimals)
                                            : FormatFloat(values[axis]));
    }
}

void SteppedInput::BindSteps(const SceneObject& buttons, Ref<InputField> stepField) {
    amplitudeInputField = std::move(stepField);
    amplitudeInputField->editEnded.Listen(this, [this](const std::string& text) { SetAmplitude(text); });

    constexpr const char* kRows[] = {"XButtons", "YButtons", "ZButtons"};
    for (int axis = 0; axis < kAxes; ++axis) {
        const auto pair = buttons.Child(kRows[axis])->FindAllBelow<Button>();
        for (const float sign : {-1.0f, 1.0f}) {
            pair.at(sign < 0 ? 0 : 1)->clicked.Listen(this, [this, axis, sign] {
                if (!BeginEdit()) return;
                const float own = OwnValues()[axis];
                const float from = TypedNumber(inputFields[axis]->Text()).value_or(own);
                const float by = sign * amplitude;
                if (std::isfinite(from + by) && std::isfinite(own + by)) Step(axis, from, by);
            });
        }
    }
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
    if (*number < 0 || std::isnan(*number)) {
        amplitudeInputField->SetText("0");
        amplitude = 0;
    } else if (std::isfinite(*number)) {
        amplitude = *number;
    }
}

}  // namespace arshow
