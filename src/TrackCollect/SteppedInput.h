#pragma once

#include "TrackCollect/AxisInput.h"
#include "widgets/Button.h"

namespace arshow {

/// An input with a number field and a minus and a plus button for each axis, and a field for their step.
class SteppedInput : public AxisInput {
protected:
    static constexpr int kAxes = 3;

    /// The editing of an axis's field has ended on a number.
    virtual void Type(int axis, float value) = 0;
    /// A step button was tapped. `from` is what the field said and `by` the signed step.
    virtual void Step(int axis, float from, float by) = 0;
    /// What the input edits, as the object has it now.
    virtual Vector3 OwnValues() const = 0;

    void Start() override;

    /// Takes the objects that hold the step buttons, the number fields and the step field.
    void FindWidgets(const SceneObject& buttons, const SceneObject& fields, const SceneObject& step);
    /// Words the placeholders and the step field's title.
    void ShowWords(Label& stepTitle);
    /// In full, unlike ShowRounded().
    void ShowOwnValues();
    void ShowRounded(int axis, float value);

    std::vector<Ref<InputField>> inputFields;
    /// The form of a rounded number: "{0:F3}" has three decimals.
    std::string_view inputFormat;

private:
    /// Minus, then plus.
    using ButtonPair = std::vector<Ref<Button>>;

    void Bind(int axis, const ButtonPair& buttons);
    void StepBy(int axis, float by);
    void SetAmplitude(const std::string& text);

    ButtonPair xButtons;
    ButtonPair yButtons;
    ButtonPair zButtons;
    Ref<InputField> amplitudeInputField;
    float amplitude = 0;
};

}  // namespace arshow
