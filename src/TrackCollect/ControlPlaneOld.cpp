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
    int firstAxis;
    int axes = 1;

    /// Gives each of its axes `change(value, number of the axis within the channel)`.
    void Edit(SceneObject& object, auto change) const {
        Vector3 values = (object.*get)();
        for (int i = 0; i < axes; ++i) values[firstAxis + i] = change(values[firstAxis + i], i);
        if (IsFinite(values)) (object.*set)(values);
    }

    std::string TextOf(const SceneObject& object) const {
        const Vector3 values = (object.*get)();
        return axes == 1 ? FormatFloat(values[firstAxis]) : Vector3Extends::ParseString(values);
    }
};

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
    bar = Get<Rectangle>();
    switchButton = Child<Button>("SwitchButton");
    assetSelectDP = Child("AssetSelect")->GetBelow<DropdownPlus>();
    multipleDP = Child("Multiple")->GetBelow<InputField>();
    controlTransformDP = Child("ControlValue")->GetBelow<DropdownPlus>();
    info = Child<InputField>("Info");
    for (const Channel& channel : kChannels) controlTransformDP->AddContents({std::string(channel.text)});
}

void ControlPlaneOld::Start() {
    Panel::Start();
    switchButton->clicked.Listen(this, [this] { Switch(); });
    multipleDP->changed.Listen(
        this, [this](const std::string& text) { multipleValue = TypedNumber(text).value_or(multipleValue); });
    controlTransformDP->onValueChanged.Listen(this, [this] { Refresh(); });
    Child<Button>("Buttons/IncreaseButton")->clicked.Listen(this, [this] { Step(multipleValue); });
    Child<Button>("Buttons/ReduceButton")->clicked.Listen(this, [this] { Step(-multipleValue); });
    Child<Button>("AssetSelect/Reset")->clicked.Listen(this, [this] { Reset(); });
    Child<Button>("Change")->clicked.Listen(this, [this] { Change(); });
    Child<Button>("Save")->clicked.Listen(this, [this] { Save(); });
    multipleDP->SetText("1");
}

void ControlPlaneOld::Refresh() {
    const auto object = Edited();
    const Channel* channel = ChosenChannel(*controlTransformDP);
    if (object && channel) info->SetText(channel->TextOf(*object));
}

void ControlPlaneOld::Switch() {
    isOpen = !isOpen;
    switchButton->Self()->GetBelow<Label>()->text = isOpen ? "↓" : "↑";
    Slide(isOpen);
}

void ControlPlaneOld::Step(float by) {
    const auto object = Edited();
    const Channel* channel = ChosenChannel(*controlTransformDP);
    if (!object || !object->IsActive() || !channel) return;
    channel->Edit(*object, [by](float value, int) { return value + by; });
    Refresh();
}

void ControlPlaneOld::Change() {
    const auto object = Edited();
    const Channel* channel = ChosenChannel(*controlTransformDP);
    if (!object || !channel) return;
    std::vector<float> numbers;
    for (const std::string_view part : Split(info->Text(), ',')) {
        const auto number = TypedNumber(part);
        if (!number) return;
        numbers.push_back(*number);
    }
    if (std::ssize(numbers) >= channel->axes)
        channel->Edit(*object, [&](float, int i) { return numbers[i]; });
}

void ControlPlaneOld::Reset() {
    if (const auto object = EditedShowObject()) {
        const ScanMode mode = Commander::Instance()->scanMode;
        if (mode == ScanMode::MegaTrackCollect) object->SetPosition(Camera::Main()->Self()->Position());
        if (mode == ScanMode::ImageTrackCollect) object->SetInitLocal();
    }
    Refresh();
}

void ControlPlaneOld::Save() {
    if (const auto object = Edited())
        LibraryBridge::UploadData(ToJson(CollectObject::Of(object->name, *object)));
}

}  // namespace arshow
