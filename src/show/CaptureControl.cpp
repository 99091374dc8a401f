#include "show/CaptureControl.h"

#include <algorithm>

#include "bridge/Commander.h"
#include "common/Screen.h"
#include "engine/Application.h"
#include "media/Recorder.h"
#include "show/ShowManager.h"

namespace arshow {
namespace {

constexpr float kClipSeconds = 6;
constexpr float kShareOfScreen = 0.7f;

/// A task's id is the host's to choose, and must not lead the file anywhere else.
std::string FileNameFor(std::string taskID) {
    std::ranges::replace_if(
        taskID, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return taskID.empty() ? "capture" : taskID;
}

}  // namespace

void CaptureControl::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("useCapture", useCapture);
}

void CaptureControl::Awake() {
    LastCreated::Awake();
    capture = Get<Recorder>();
}

void CaptureControl::Start() {
    const CommandRecord& command = CurrentCommand();
    if (Commander::Instance()) useCapture = command.useCapture;
    Self()->SetActive(useCapture);
    if (!useCapture) return;

    stopTime = kClipSeconds;
    capture->maxSize = Vector2(ScreenSize()) * kShareOfScreen;
    capture->folder = Application::Get().Settings().dataFolder + "/Captures/" + command.lineID;
    capture->fileName = FileNameFor(command.taskID.value_or(""));
}

void CaptureControl::Update() {
    const auto show = ShowManager::Existing();
    if (!captureCompleted && !capture->IsRecording() && show && IsObjectInCameraView(show->GetAllObjects())) {
        capture->StartRecording();
        if (capture->IsRecording()) LogInfo("开始录制。");
    }
    if (!capture->IsRecording()) return;
    stopTime -= Time::Delta();
    if (stopTime <= 0) StopCapture();
}

void CaptureControl::StopCapture() {
    if (!capture->IsRecording()) return;
    capture->StopRecording();
    captureCompleted = true;
    LogInfo("录制完毕。");
}

bool CaptureControl::IsObjectInCameraView(const std::vector<Ref<ObjectBasic>>& objects) {
    return std::ranges::any_of(objects, [](const Ref<ObjectBasic>& object) {
        return object->GetActive() && ProjectsOntoScreen(object->Self()->Position());
    });
}

}  // namespace arshow
