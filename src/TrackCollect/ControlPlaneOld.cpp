/*
 * Edits an object's local pose through a table of channels. Each channel ties a text of the list
 * to a getter, a setter and the axes it covers, so stepping, typing and showing values share one
 * path: ChosenChannel finds the entry, Resolve updates controlObject, and the channel reads or
 * writes the vector. The buttons step by multipleValue, which follows the number typed in its
 * field.
 */
#include "TrackCollect/ControlPlaneOld.h"

#include <algorithm>

#include "TrackCollect/AxisInput.h"
#include "bridge/CollectObject.h"
#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"

namespace arshow {
namespace {

/// One axis of a part of an object's pose, or all three.
struct Channel {
    std::string_view text;
    Vector3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vector3);
    // The channel covers `axes` components from this one on, so the two may add up to 3 at most.
    // The scale entry starts at 0 and covers all three.
    int firstAxis;
    int axes = 1;

    /// Gives each of its axes `change(value, number of the axis within the channel)`.
    void Edit(SceneObject& object, auto change) const {
        // The whole vector is read and written back, so axes outside the channel keep their
        // values. A step of 5 on the Y rotation turns (0, 90, 0) into (0, 95, 0). If any component
        // comes out infinite or not a number, nothing is written.
        Vector3 values = (object.*get)();
        for (int i = 0; i < axes; ++i) values[firstAxis + i] = change(values[firstAxis + i], i);
        if (IsFinite(values)) (object.*set)(values);
    }

    std::string TextOf(const SceneObject& object) const {
        const Vector3 values = (object.*get)();
        return axes == 1 ? FormatFloat(values[firstAxis]) : Vector3Extends::ParseString(values);
    }
};

// Awake fills the list from these texts and ChosenChannel looks them up again, so a text is
// changed here alone. A step on the last entry adds to each axis: 0.5 turns (1, 2, 1) into (1.5,
// 2.5, 1.5), which is not a proportional scaling.
constexpr Channel kChannels[] = {
    {"位置X", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0},
    {"位置Y", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1},
    {"位置Z", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 2},
    {"旋转X", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 0},
    {"旋转Y", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 1},
    {"旋转Z", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, 2},
    {"大小", &SceneObject::LocalScale, &SceneObject::SetLocalScale, 0, 3},
};

/// Null for a text that a template has added to the list.
const Channel* ChosenChannel(const DropdownPlus& list) {
    const auto channel = std::ranges::find(kChannels, list.Choice(), &Channel::text);
    return channel == std::end(kChannels) ? nullptr : channel;
}

}  // namespace

void ControlPlaneOld::Awake() {
    switchButton = Child<Button>("SwitchButton");
    switchButtonText = switchButton->Self()->GetBelow<Label>();
    assetSelectDP = Child("AssetSelect")->GetBelow<DropdownPlus>();
    multipleDP = Child("Multiple")->GetBelow<InputField>();
    controlTransformDP = Child("ControlValue")->GetBelow<DropdownPlus>();
    increaseButton = Child<Button>("Buttons/IncreaseButton");
    reduceButton = Child<Button>("Buttons/ReduceButton");
    reset = Child<Button>("AssetSelect/Reset");
    save = Child<Button>("Save");
    info = Child<InputField>("Info");
    change = Child<Button>("Change");
    anchoredPositionY = Get<Rectangle>()->AnchoredPosition().y;
    // These wait in the list's contentValue until its own Start builds the options.
    for (const Channel& channel : kChannels) controlTransformDP->AddContents({std::string(channel.text)});
}

void ControlPlaneOld::Start() {
    Panel::Start();
    switchButton->clicked.Listen(this, [this] { Switch(); });
    // A text that gives no number leaves the last step in force.
    multipleDP->changed.Listen(
        this, [this](const std::string& text) { multipleValue = TypedNumber(text).value_or(multipleValue); });
    controlTransformDP->onValueChanged.Listen(this, [this] { Refresh(); });
    increaseButton->clicked.Listen(this, [this] { Step(multipleValue); });
    reduceButton->clicked.Listen(this, [this] { Step(-multipleValue); });
    reset->clicked.Listen(this, [this] { Reset(); });
    change->clicked.Listen(this, [this] { Change(); });
    save->clicked.Listen(this, [this] { Save(); });
    // Follows the listener above, so that a change raised here replaces the initial step of 0.
    multipleDP->SetText("1");
}

bool ControlPlaneOld::Resolve() {
    controlObject = Edited();
    return static_cast<bool>(controlObject);
}

void ControlPlaneOld::Refresh() {
    const Channel* channel = ChosenChannel(*controlTransformDP);
    // Without an object or a known channel the field keeps its former text.
    if (Resolve() && channel) info->SetText(channel->TextOf(*controlObject));
}

void ControlPlaneOld::Switch() {
    isOpen = !isOpen;
    switchButtonText->text = isOpen ? "↓" : "↑";
    Slide(Get<Rectangle>(), isOpen ? anchoredPositionY : -anchoredPositionY);
}

void ControlPlaneOld::Step(float by) {
    const Channel* channel = ChosenChannel(*controlTransformDP);
    // Unlike Change, a step leaves an inactive object alone.
    if (!Resolve() || !controlObject->IsActive() || !channel) return;
    channel->Edit(*controlObject, [by](float value, int) { return value + by; });
    Refresh();
}

void ControlPlaneOld::Change() {
    const Channel* channel = ChosenChannel(*controlTransformDP);
    if (!Resolve() || !channel) return;
    std::vector<float> numbers;
    // All parts are read before anything is written, so one part that is no number leaves the
    // object as it was.
    for (const std::string_view part : Split(info->Text(), ',')) {
        const auto number = TypedNumber(part);
        if (!number) return;
        numbers.push_back(*number);
    }
    // Too few numbers change nothing, and extra ones are ignored: for the scale "1,2" does nothing
    // and "1,2,3,4" uses 1, 2 and 3.
    if (std::ssize(numbers) >= channel->axes)
        channel->Edit(*controlObject, [&](float, int i) { return numbers[i]; });
}

void ControlPlaneOld::Reset() {
    if (!Resolve()) return;
    // The mode decides what a reset means: move to the camera's world position, or return to the
    // initial pose. In other modes the object stays and only the field is refreshed.
    const ScanMode mode = CurrentCommand().scanMode;
    if (mode == ScanMode::MegaTrackCollect) controlObject->SetPosition(Camera::Main()->Self()->Position());
    if (mode == ScanMode::ImageTrackCollect) controlObject->Get<ObjectBasic>()->SetInitLocal();
    Refresh();
}

void ControlPlaneOld::Save() {
    // Sends one bare placement, without the task id and list that UploadText wraps around its
    // records.
    if (Resolve()) LibraryBridge::UploadData(ToJson(CollectObject::Of(controlObject->name, *controlObject)));
}

}  // namespace arshow
