#include "bridge/Commander.h"

#include <utility>

#include <algorithm>

#include "AssetLoader/ResourcesManager.h"
#include "animation/Tween.h"
#include "bridge/ErrorFormate.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"
#include "engine/Application.h"
#include "render/Graphics.h"
#include "scanning/ScanManagerBasic.h"
#include "scanning/sparse/SMapTrackCollectMapUIControl.h"
#include "show/ShowManager.h"
#include "ui/CaptureControl.h"
#include "ui/LightControl.h"
#include "ui/UIControlBasic.h"

namespace arshow {
namespace {

/// Messages quote at most the start of an input, but this bounds any that slipped through.
constexpr std::size_t kMaxConditionBytes = 1024;

/// By then the last task's background work has ended, and a host that had a next task ready has sent it.
constexpr float kSecondsUntilIdle = 0.5f;

Language ParseLanguage(const std::optional<std::string>& lang) {
    if (!lang) return Language::zh_Simp;
    const auto names = NamesOf<Language>();
    const auto found = std::ranges::find(names, *lang);
    if (found == names.end()) throw Error("The command's lang has to be zh_Simp, zh_Trad or en");
    return static_cast<Language>(found - names.begin());
}

Action StatusFor(std::string_view backValue) {
    if (backValue == "Good") return LibraryBridge::UnityGoodGameBack;
    if (backValue == "Failed") return LibraryBridge::UnityGameFailedBack;
    if (backValue == "Broken") return LibraryBridge::UnityBroken;
    return LibraryBridge::UnityBack;
}

/// One manager that fails to release must not keep the task from ending.
template <class Manager>
void Release(const Ref<Manager>& manager) {
    if (manager) Guarded([&] { manager->Release(); });
}

void ReleaseTweensAndAssets() {
    KillAllTweens();
    Release(ResourcesManager::Instance());
}

void LeaveForNull() {
    Graphics::Get().ClearScreen();
    World::Get().LoadScene(kNullScene);
}

}  // namespace

CheckedCommand ReadCommand(const std::string& text) {
    auto command = ReadRecord<JsonFormate>(text, "The command");
    RequireShortId(command.lineID, "The command's lineID");
    RequireShortId(command.taskID.value_or(""), "The command's taskID");
    const Language language = ParseLanguage(command.lang);
    if (!StaysInside(command.lineID)) throw Error("The command's lineID leads out of the resource folder");
    return {std::move(command), language};
}

PlayMode CurrentPlayMode() {
    return Commander::Instance() ? Commander::Instance()->playMode : PlayMode::None;
}

std::string StreamingAssetsFolder() { return CurrentFolder() + "/StreamingAssets"; }

void Commander::Awake() {
    if (Instance()) return Destroy();
    LastCreated::Awake();
    World::Get().sceneLoaded.Listen(this, [this](const std::string& name) { OnSceneLoaded(name); });
}

void Commander::Start() {
    Self()->KeepAcrossScenes();
    Application& application = Application::Get();
    application.runInBackground = true;
    application.keepScreenAwake = true;

    const bool onAndroid = application.Settings().platform == Platform::Android;
    const std::string testFile =
        (onAndroid ? application.Settings().dataFolder : StreamingAssetsFolder()) + "/json.json";
    if (FileExists(testFile)) {
        isTest = true;
        ReadJson(testFile);
    } else {
        LibraryBridge::UnityInit();
    }

    logHook.emplace([this](const LogEntry& entry) {
        Application_logMessageReceived(entry.message, entry.stackTrace, entry.kind);
    });
}

void Commander::OnDestroy() { logHook.reset(); }

void Commander::Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                               LogKind type) {
    if (type != LogKind::Error && type != LogKind::Exception) return;
    // Whatever a message quotes of the host's input, the record stays small.
    const ErrorFormate record{FormatLocalTime(std::chrono::system_clock::now()),
                              Excerpt(condition, kMaxConditionBytes), stackTrace};
    LibraryBridge::ErrorData(ToJson(record));
}

void Commander::ReadJson(const std::string& jsonpath) {
    UnityMethod(std::string(AsText(ReadFile(jsonpath))));
}

void Commander::UnityMethod(const std::string& value) {
    auto [command, commandLanguage] = ReadCommand(value);

    SendDueStatus();
    arLoadCompleted = showLoadCompleted = sendFinished = false;
    lineID = std::move(command.lineID);
    SetResourceRoots();
    scanInfo = command.scanInfo;
    assets = std::move(command.assets);
    taskID = std::move(command.taskID);
    shadowInfo = command.shadowInfo;
    useCapture = command.useCapture;
    addLight = command.addLight;
    language = commandLanguage;

    ReleaseSceneToNull();
    SelectScanMode(command.scanMode);
}

void Commander::SetResourceRoots() {
    const ApplicationSettings& settings = Application::Get().Settings();
    switch (settings.platform) {
        case Platform::Desktop:
            resourcesFullPath = resourcesSimplePath = StreamingAssetsFolder();
            break;
        case Platform::Android:
            resourcesSimplePath = settings.dataFolder + "/resource/" + lineID;
            resourcesFullPath = "jar:file://" + resourcesSimplePath;
            break;
        case Platform::IPhone:
            resourcesSimplePath = settings.cacheFolder + "/" + lineID;
            resourcesFullPath = "file://" + resourcesSimplePath;
            break;
    }
}

void Commander::SelectScanMode(std::string_view value) {
    const auto mode = std::ranges::find(Modes(), value, &Mode::name);
    if (mode == Modes().end()) {
        // A scene that an earlier command asked for must not start with this command's fields.
        if (task == Task::Loading) World::Get().LoadScene(kNullScene);
        throw Error("The command's scanMode \"{}\" names no scene", Excerpt(value));
    }
    scanMode = mode->scanMode;
    playMode = mode->playMode;
    task = Task::Loading;
    World::Get().LoadScene(value);
}

void Commander::OnSceneLoaded(const std::string& name) {
    task = name == kNullScene || name == kEnterScene ? Task::None : Task::Running;
    SendDueStatus();
    if (name != kNullScene) return;
    World::Get().CallAfter(this, kSecondsUntilIdle, [this] {
        if (IsBusy()) return;
        Application::Get().LetGoOfUnused();
    });
}

void Commander::LoadCompleted() {
    const bool showReady = showLoadCompleted || scanMode == ScanMode::SMapTrackCollectMap;
    if (task != Task::Running || !arLoadCompleted || !showReady || sendFinished) return;
    sendFinished = true;
    LibraryBridge::UnityLoadFinish();
    if (const auto ui = UIControlBasic::Existing()) ui->OpenAnimation();
    if (const auto ui = SMapTrackCollectMapUIControl::Instance()) ui->OpenAnimation();
}

void Commander::Back(std::string_view value) {
    if (playMode == PlayMode::Play) ReleaseScene(value);
}

void Commander::ReleaseScene(std::string_view backValue) {
    if (!EndTask()) return;
    dueStatus = StatusFor(backValue);
    StopRecording();
    if (scanMode != ScanMode::SMapTrackCollectMap) {
        if (const auto ui = UIControlBasic::Existing()) ui->OpenMask();
        Release(LightControl::Existing());
    }
    Release(ScanManagerBasic::Existing());
    Release(ShowManager::Existing());
    ReleaseTweensAndAssets();
    LeaveForNull();
}

void Commander::ReleaseSceneToNull() {
    if (!EndTask()) return;
    StopRecording();
    if (const auto ui = UIControlBasic::Existing()) ui->CloseScanEffect();
    Release(ScanManagerBasic::Existing());
    Release(ShowManager::Existing());
    ReleaseTweensAndAssets();
    Release(LightControl::Existing());
    LeaveForNull();
}

void Commander::SMapCollectMapRelease() {
    if (!EndTask()) return;
    Release(ShowManager::Existing());
    Release(ScanManagerBasic::Existing());
    ReleaseTweensAndAssets();
    LeaveForNull();
}

void Commander::CheckRelease() {
    if (EndTask()) World::Get().LoadScene(kNullScene);
}

bool Commander::EndTask() {
    if (task != Task::Running) return false;
    task = Task::Ending;
    return true;
}

void Commander::StopRecording() const {
    if (playMode == PlayMode::Play && CaptureControl::Instance()) CaptureControl::Instance()->StopCapture();
}

void Commander::SendDueStatus() {
    if (const Action send = std::exchange(dueStatus, {})) send();
}

}  // namespace arshow
