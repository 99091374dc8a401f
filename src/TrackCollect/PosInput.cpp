#include "TrackCollect/PosInput.h"

#include "TrackCollect/LanguagePicture.h"
#include "bridge/Commander.h"
#include "core/Text.h"
#include "scanning/points/PointScanManager.h"
#include "show/ObjectBasic.h"

namespace arshow {
namespace {

constexpr int kStepDecimals = 3;

}  // namespace

void PosInput::ChangeLanguage() {
    TextLanguage();
    ImageLanguage();
}

void PosInput::TextLanguage() { ShowWords(*Child<Label>("Text")); }

void PosInput::ImageLanguage() { ShowLanguagePicture(*camPosButton->Self()); }

void PosInput::Awake() {
    FindFields("InputFields");
    camPosButton = Child<Button>("CameraPos");
}

void PosInput::Start() {
    SteppedInput::Start();
    BindSteps(*Self(), Child<InputField>("Amplitude"));
    camPosButton->clicked.Listen(this, [this] {
        if (!BeginEdit()) return;
        controlObj->SetPosition(Camera::Main()->Self()->Position());
        ShowNumbers(OwnValues());
    });
}

void PosInput::Refresh() {
    const auto object = controlObj->Find<ObjectBasic>();
    camPosButton->Self()->SetActive(object && !object->isFollowDevice);
    const ScanMode mode = Commander::Instance()->scanMode;
    if (mode == ScanMode::MegaTrackCollect || mode == ScanMode::SMapTrackCollect) BringPoint();
    ShowNumbers(OwnValues());
}

void PosInput::Type(int axis, const std::string& text) {
    const auto number = TypedNumber(text);
    if (!number) return;
    SetAxis(axis, *number);
    if (Commander::Instance()->scanMode == ScanMode::MegaTrackCollect) BringPoint();
}

void PosInput::Step(int axis, float from, float by) {
    inputFields[axis]->SetText(FormatFixed(from + by, kStepDecimals));
    SetAxis(axis, OwnValues()[axis] + by);
}

void PosInput::SetAxis(int axis, float value) {
    Vector3 position = OwnValues();
    position[axis] = value;
    controlObj->SetLocalPosition(position);
}

void PosInput::BringPoint() const {
    const auto object = controlObj->Find<ObjectBasic>();
    if (!object || object->targetName.empty()) return;
    const auto point = PointScanManager::Instance()->GetMegaPoint(object->targetName);
    if (point) point->Self()->SetPosition(controlObj->Position());
}

}  // namespace arshow
