#pragma once

#include <optional>

#include "widgets/InputField.h"

namespace arshow {

/// The number that an operator has typed; none for what no pose can hold.
std::optional<float> TypedNumber(std::string_view text);

/// Ends a model's entry at once: its pose on the way is not its placement, and the rest would undo an edit.
void FinishEntry(const SceneObject& object);

/// Base of the panel's three inputs: a number field for each axis of the edited object.
class AxisInput : public Component {
public:
    void Show(Ref<SceneObject> obj);
    void Hide() { Self()->SetActive(false); }

protected:
    static constexpr int kAxes = 3;

    /// Brings the widgets up to date with a newly given object.
    virtual void Refresh() = 0;
    /// The editing of an axis's field has ended.
    virtual void Type(int axis, const std::string& text) = 0;

    void Start() override;
    int StartOrder() const override;

    /// Comes before every edit. False when there is no object.
    bool BeginEdit() const;
    void FindFields(std::string_view path);
    /// Without `decimals`, in the default form.
    void ShowNumbers(Vector3 values, std::optional<int> decimals = {});

    Ref<SceneObject> controlObj;
    std::vector<Ref<InputField>> inputFields;
};

/// An input that also has a minus and a plus button for each axis, and a field for their step.
class SteppedInput : public AxisInput {
protected:
    /// A step button was tapped. `from` is what the field said and `by` the signed step.
    virtual void Step(int axis, float from, float by) = 0;
    /// What the input edits, as the object has it now.
    virtual Vector3 OwnValues() const = 0;

    void BindSteps(const SceneObject& buttons, Ref<InputField> stepField);
    /// Words the placeholders and the step field's title.
    void ShowWords(Label& stepTitle);

private:
    void SetAmplitude(const std::string& text);

    Ref<InputField> amplitudeInputField;
    float amplitude = 0;
};

}  // namespace arshow
