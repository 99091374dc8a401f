/*
 * Checks a host command, records it, loads the scene of its mode and later takes that scene down.
 * A task goes from Loading to Running when its scene has loaded, to Ending when a release method
 * wins EndTask, and back to None once the null scene is in. The host's closing status waits in
 * dueStatus until then. Other code reads the command through CurrentCommand.
 */
#include "bridge/Commander.h"

#include <utility>

#include <algorithm>

#include "animation/Tween.h"
#include "bridge/ErrorFormate.h"
#include "bridge/LibraryBridge.h"
#include "core/Text.h"
#include "engine/Application.h"
#include "render/Graphics.h"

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
    // The position among the names is the enum's value, so the names have to be listed in the
    // order of the enumerators.
    return static_cast<Language>(found - names.begin());
}

Action StatusFor(std::string_view backValue) {
    if (backValue == "Good") return LibraryBridge::UnityGoodGameBack;
    if (backValue == "Failed") return LibraryBridge::UnityGameFailedBack;
    if (backValue == "Broken") return LibraryBridge::UnityBroken;
    return LibraryBridge::UnityBack;
}

void LeaveForNull() {
    Graphics::Get().ClearScreen();
    World::Get().LoadScene(kNullScene);
}

const Mode& FindMode(std::string_view name) {
    const auto mode = std::ranges::find(Modes(), name, &Mode::name);
    if (mode == Modes().end()) throw Error("The command's scanMode \"{}\" names no scene", Excerpt(name));
    return *mode;
}

/// A route is one folder of the resource folder: an empty or dotted name would make the resource folder itself,
/// or its parent, the route. The device check reads no route, so it may name none.
void RequireRouteFolder(std::string_view lineID, const Mode& mode) {
    RequireShortId(lineID, "The command's lineID");
    if (lineID.empty() && mode.scanMode == ScanMode::CheckDevice) return;
    if (lineID.empty()) throw Error("The command's lineID is empty: it has to name the route's folder");
    // The explicit length 2 keeps the zero byte in the set of forbidden characters. "a/b" is
    // refused, while "a.b" passes.
    if (lineID == "." || lineID == ".." || lineID.find_first_of({"/\0", 2}) != std::string_view::npos) {
        throw Error("The command's lineID has to be the name of one folder of the resource folder");
    }
}

}  // namespace

CheckedCommand ReadCommand(const std::string& text) {
    auto command = ReadRecord<JsonFormate>(text, "The command");
    // A missing taskID is allowed and is checked as empty text.
    RequireShortId(command.taskID.value_or(""), "The command's taskID");
    const Language language = ParseLanguage(command.lang);
    const Mode mode = FindMode(command.scanMode);
    RequireRouteFolder(command.lineID, mode);
    return {std::move(command), language, mode};
}

const CommandRecord& CurrentCommand() {
    // Being static, the empty record outlives the call, so the returned reference stays valid
    // without a Commander.
    static const CommandRecord none;
    return Commander::Instance() ? Commander::Instance()->Current() : none;
}

PlayMode CurrentPlayMode() { return CurrentCommand().playMode; }

std::string StreamingAssetsFolder() { return CurrentFolder() + "/StreamingAssets"; }

void Commander::Awake() {
    // A second Commander removes itself before it registers or listens for scenes, so the first
    // keeps the current command.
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
    std::optional<std::string> refusal;
    if (FileExists(testFile)) {
        // Set before the command runs, since running it already loads a scene. A refusal sets it
        // back, and the host is then greeted as usual.
        current.isTest = true;
        try {
            ReadJson(testFile);
        } catch (const std::exception& error) {
            // A test that cannot run must not leave the host talking to a player that never answers.
            current.isTest = false;
            refusal = error.what();
        }
    }
    if (!current.isTest) LibraryBridge::UnityInit();

    logHook.emplace([this](const LogEntry& entry) {
        Application_logMessageReceived(entry.message, entry.stackTrace, entry.kind);
    });
    // Logged only now because the hook above has to be in place for the error to reach the host.
    if (refusal) LogError("The test command {} was refused, so test mode is off: {}", testFile, *refusal);
}

// The hook's function captures this object, so it must not outlive it.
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
    // Everything that can refuse the command comes before the first change, so a refused one leaves the running
    // show as it was.
    auto [command, commandLanguage, mode] = ReadCommand(value);

    // A status still waiting belongs to the previous task, so it goes out before that task's
    // record is overwritten.
    SendDueStatus();
    current.arLoadCompleted = current.showLoadCompleted = current.sendFinished = false;
    current.lineID = std::move(command.lineID);
    // Builds the paths from current.lineID, which therefore has to be set first.
    SetResourceRoots();
    current.scanInfo = command.scanInfo;
    current.assets = std::move(command.assets);
    current.taskID = std::move(command.taskID);
    current.shadowInfo = command.shadowInfo;
    current.useCapture = command.useCapture;
    current.addLight = command.addLight;
    current.language = commandLanguage;

    // Comes before SelectScanMode because StopRecording looks at the play mode of the task that is
    // ending, and because EndTask would otherwise find the new task's Loading state and release
    // nothing.
    ReleaseSceneToNull();
    SelectScanMode(mode.name);
}

void Commander::SetResourceRoots() {
    const ApplicationSettings& settings = Application::Get().Settings();
    switch (settings.platform) {
        case Platform::Desktop:
            current.resourcesFullPath = current.resourcesSimplePath = StreamingAssetsFolder();
            break;
        case Platform::Android:
            // For the lineID "r1" the plain path ends in "/resource/r1", and the address is that
            // same path behind its prefix.
            current.resourcesSimplePath = settings.dataFolder + "/resource/" + current.lineID;
            current.resourcesFullPath = "jar:file://" + current.resourcesSimplePath;
            break;
        case Platform::IPhone:
            current.resourcesSimplePath = settings.cacheFolder + "/" + current.lineID;
            current.resourcesFullPath = "file://" + current.resourcesSimplePath;
            break;
    }
}

void Commander::SelectScanMode(std::string_view value) {
    const Mode& mode = FindMode(value);
    current.scanMode = mode.scanMode;
    current.playMode = mode.playMode;
    task = Task::Loading;
    World::Get().LoadScene(mode.name);
}

void Commander::OnSceneLoaded(const std::string& name) {
    // The null and enter scenes carry no task. The state changes before the status is sent, so
    // IsBusy() is already false for a null scene when the host hears of it.
    task = name == kNullScene || name == kEnterScene ? Task::None : Task::Running;
    SendDueStatus();
    if (name != kNullScene) return;
    World::Get().CallAfter(this, kSecondsUntilIdle, [this] {
        // A new command may have arrived during the delay, and its task may be using what would be
        // let go.
        if (IsBusy()) return;
        Application::Get().LetGoOfUnused();
    });
}

void Commander::LoadCompleted() {
    // The two loading flags can arrive in either order, as each caller tries again here.
    // SMapTrackCollectMap does not wait for the show's objects.
    const bool showReady = current.showLoadCompleted || current.scanMode == ScanMode::SMapTrackCollectMap;
    if (task != Task::Running || !current.arLoadCompleted || !showReady || current.sendFinished) return;
    // Set before the host is told, so that a repeated call cannot announce the show twice.
    current.sendFinished = true;
    LibraryBridge::UnityLoadFinish();
    Take(&TaskParts::OpenAnimation);
}

void Commander::Back(std::string_view value) {
    if (current.playMode == PlayMode::Play) ReleaseScene(value);
}

void Commander::ReleaseScene(std::string_view backValue) {
    if (!EndTask()) return;
    // Only stored here; OnSceneLoaded sends it when the null scene has replaced the show. Setting
    // it after EndTask keeps a late second call from replacing the first call's status.
    dueStatus = StatusFor(backValue);
    StopRecording();
    if (current.scanMode != ScanMode::SMapTrackCollectMap) {
        Take(&TaskParts::OpenMask);
        Take(&TaskParts::ReleaseShadowPlane);
    }
    Take(&TaskParts::ReleaseScanManager);
    Take(&TaskParts::ReleaseShowManager);
    ReleaseTweensAndAssets();
    LeaveForNull();
}

void Commander::ReleaseSceneToNull() {
    // With no running task, as on the first command, nothing is released and the null scene is not
    // loaded.
    if (!EndTask()) return;
    StopRecording();
    Take(&TaskParts::CloseScanEffect);
    Take(&TaskParts::ReleaseScanManager);
    Take(&TaskParts::ReleaseShowManager);
    ReleaseTweensAndAssets();
    Take(&TaskParts::ReleaseShadowPlane);
    LeaveForNull();
}

void Commander::SMapCollectMapRelease() {
    // Sets no status, so the host gets none from this ending.
    if (!EndTask()) return;
    Take(&TaskParts::ReleaseShowManager);
    Take(&TaskParts::ReleaseScanManager);
    ReleaseTweensAndAssets();
    LeaveForNull();
}

void Commander::CheckRelease() {
    if (EndTask()) World::Get().LoadScene(kNullScene);
}

bool Commander::EndTask() {
    // A task that is still loading cannot be ended, and one already in Ending is refused, which
    // keeps the release steps from running twice.
    if (task != Task::Running) return false;
    task = Task::Ending;
    return true;
}

void Commander::StopRecording() const {
    if (current.playMode == PlayMode::Play) Take(&TaskParts::StopCapture);
}

void Commander::Take(void (TaskParts::*step)()) {
    // One part that fails must not keep the task from ending.
    if (taskParts) Guarded([&] { (*taskParts.*step)(); });
}

void Commander::ReleaseTweensAndAssets() {
    // Tweens stop before the assets go, so none is left running on something released.
    KillAllTweens();
    Take(&TaskParts::ReleaseAssets);
}

void Commander::SendDueStatus() {
    // Emptied before the call, so each status is sent at most once, even if sending leads back
    // here.
    if (const Action send = std::exchange(dueStatus, {})) send();
}

}  // namespace arshow
