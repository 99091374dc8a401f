/*
 * Edits the local position of an object, by typing, by stepping or by moving it to the camera. In
 * the point-based modes it can also bring the object's named point along.
 */
#include "TrackCollect/PosInput.h"

#include "TrackCollect/LanguagePicture.h"
#include "bridge/Commander.h"
#include "scanning/points/PointScanManager.h"
#include "show/ObjectBasic.h"

namespace arshow {

void PosInput::ChangeLanguage() {
    TextLanguage();
    ImageLanguage();
}

void PosInput::TextLanguage() { ShowWords(*Child<Label>("Text")); }

void PosInput::ImageLanguage() { ShowLanguagePicture(*camPosButton->Self()); }

void PosInput::Awake() {
    FindWidgets(*Self(), *Self(), *Self());
    inputFormat = "{0:F3}";
    camPosButton = Child<Button>("CameraPos");
}

void PosInput::Start() {
    SteppedInput::Start();
    camPosButton->clicked.Listen(this, [this] {
        if (!BeginEdit()) return;
        controlObj->SetPosition(Camera::Main()->Self()->Position());
        // The camera gives a world position, so the fields are read again from the object.
        ShowOwnValues();
    });
}

void PosInput::Refresh() {
    const auto object = controlObj->Find<ObjectBasic>();
    // The camera button is hidden for objects that follow the device and for those without an
    // ObjectBasic.
    camPosButton->Self()->SetActive(object && !object->isFollowDevice);
    const ScanMode mode = CurrentCommand().scanMode;
    if (mode == ScanMode::MegaTrackCollect || mode == ScanMode::SMapTrackCollect) BringPoint();
    ShowOwnValues();
}

void PosInput::Type(int axis, float value) {
    SetAxis(axis, value);
    if (CurrentCommand().scanMode == ScanMode::MegaTrackCollect) BringPoint();
}

void PosInput::Step(int axis, float from, float by) {
    ShowRounded(axis, from + by);
    // The step is added to the exact value, not the shown one: 1.23456 shown as 1.235 and stepped
    // by 0.1 shows 1.335 but stores 1.33456.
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
    const auto points = PointScanManager::Existing();
    const auto point = points ? points->GetMegaPoint(object->targetName) : nullptr;
    // World positions are used here, unlike the local ones in SetAxis.
    if (point) point->Self()->SetPosition(controlObj->Position());
}

}  // namespace arshow
