#pragma once

#include <memory>
#include <optional>

#include "bridge/JsonFormate.h"
#include "bridge/Modes.h"
#include "bridge/TaskParts.h"
#include "common/Singleton.h"

namespace arshow {

inline constexpr std::string_view kEnterScene = "Enter";
inline constexpr std::string_view kNullScene = "Null";

/// A command that has been read and checked, before anything changes for it.
struct CheckedCommand {
    JsonFormate fields;
    Language language = Language::zh_Simp;
    Mode mode;
};

/// What the current command said, and how far its task has loaded. All but the three flags keep their values
/// after a task has ended, until the next command replaces them.
struct CommandRecord {
    ScanMode scanMode = ScanMode::MegaTrack;
    PlayMode playMode = PlayMode::None;
    /// The route's folder as an address and as a plain path.
    std::string resourcesFullPath;
    std::string resourcesSimplePath;
    JsonObject scanInfo;
    std::vector<JsonObject> assets;
    /// The test command file was found, so the host hears nothing.
    bool isTest = false;
    std::optional<std::string> taskID;
    std::string lineID;
    bool useCapture = false;
    JsonObject shadowInfo;
    Language language = Language::zh_Simp;
    bool addLight = false;
    bool arLoadCompleted = false;
    bool showLoadCompleted = false;
    bool sendFinished = false;
};

/// Reads the host's text as a command. One that is refused throws an error that names the field.
CheckedCommand ReadCommand(const std::string& text);

/// Takes the host's commands, keeps the current one for all others to read, and is the only place where a
/// task ends. It outlives every scene, and forwards every logged error to the host.
class Commander final : public LastCreated<Commander> {
public:
    /// Runs a command. One that is refused throws and changes nothing.
    void UnityMethod(const std::string& value);
    void ReadJson(const std::string& jsonpath);
    /// Throws for a text that names no mode, before anything has changed.
    void SelectScanMode(std::string_view value);

    /// Tells the host that the show is ready, if the flags now say so.
    void LoadCompleted();

    // A task ends once: whichever of these comes first decides, and later calls do nothing.

    void ARBroken() { ReleaseScene("Broken"); }
    void BackButtonClick() { ReleaseScene(""); }
    /// Ends the task only when it is being played.
    void Back(std::string_view value);
    /// "Good", "Failed", "Broken" or anything else picks the status word that follows once the scene is gone.
    void ReleaseScene(std::string_view backValue);
    /// Makes way for a new command, without a word.
    void ReleaseSceneToNull();
    void SMapCollectMapRelease();
    void CheckRelease();

    /// From a command's being taken until its scene is gone and the host has been told.
    bool IsBusy() const { return task != Task::None; }

    /// Looks for the test command, or greets the host.
    void Start() override;

    /// The parts of the mode scenes that the Commander takes down, for the life of the process.
    static void SetTaskParts(std::unique_ptr<TaskParts> parts) { taskParts = std::move(parts); }

    /// The current command, which only the Commander writes.
    const CommandRecord& Current() const { return current; }

    /// The tracking session runs, or the show's every object has been made. Each caller then calls
    /// LoadCompleted.
    void SetArLoadCompleted() { current.arLoadCompleted = true; }
    void SetShowLoadCompleted() { current.showLoadCompleted = true; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Task { None, Loading, Running, Ending };

    void Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                        LogKind type);
    void SetResourceRoots();
    void OnSceneLoaded(const std::string& name);
    /// False when there is no running task to end.
    bool EndTask();
    void StopRecording() const;
    /// Has the scene's part do that step, if the player named the parts.
    static void Take(void (TaskParts::*step)());
    static void ReleaseTweensAndAssets();
    void SendDueStatus();

    static inline std::unique_ptr<TaskParts> taskParts;

    CommandRecord current;
    Task task = Task::None;
    Action dueStatus;
    std::optional<LogHook> logHook;
};

/// The Commander's current command; without a Commander, a record of the initial values.
const CommandRecord& CurrentCommand();

/// The play mode of the current command; none without a Commander.
PlayMode CurrentPlayMode();

/// Where the desktop platform keeps its route and its test command.
std::string StreamingAssetsFolder();

}  // namespace arshow
