#pragma once

#include <gmock/gmock.h>

#include <map>

#include "desktop/Actor.h"
#include "support/TempFolder.h"

namespace arshow {

std::string ReadText(const std::string& path);
std::string Replaced(std::string text, const std::string& from, const std::string& to);

/// A file of the sample's sources, such as "rooms/gallery.json".
std::string SamplePath(const std::string& name);
/// The text of sample/commands/NAME.json, with each key of `changes` replaced by its value.
std::string SampleCommand(const std::string& name, const std::map<std::string, std::string>& changes = {});

/// A data folder of a test's own, whose route "sample" holds the packed sample.
class TestData : public TempFolder {
public:
    TestData();

    /// Adds a file to the route.
    void AddFile(const std::string& name, std::string_view content) const;
    /// Adds a bundle to the route that holds just this template.
    void AddBundle(const std::string& name, const std::string& json) const;
};

struct PlaySetup {
    /// A room's JSON, in which "{route}" stands for the sample's route folder; or a path, as for --camera.
    std::string camera = SamplePath("rooms/gallery.json");
    Size screen{180, 320};
    PlayerSettings player;
};

/// A headless player, driven from outside as a host and a user would, that has greeted its host.
class Play : public TestData, public Actor {
public:
    explicit Play(const PlaySetup& setup = {});

    /// Sends a command and waits until its show is ready.
    void Start(const std::string& command);
    /// Stands before the gallery's lighthouse poster until it has been found.
    void FacePoster(float distance = 1.1f);
    /// Turns from it until it has been lost.
    void TurnAway();

    /// The object of that path; throws when there is none.
    Ref<SceneObject> Object(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    std::string Text(const std::string& path) const;

    /// The values of the messages that came through a method.
    std::vector<std::string> Sent(const std::string& method) const;
    /// Those of "U3d_SendMsg" after the greeting.
    std::vector<std::string> Statuses() const;
    /// The `condition` of each error record.
    std::vector<std::string> Errors() const;
};

/// A glTF model, a slab 0.4 wide and tall standing on its origin, whose front (+z, as glTF has it) is unlit
/// red and whose back is unlit blue.
std::string TwoFacedModel();

/// An asset's JSON, at the origin at scale 1 unless `more` (further members) says otherwise.
std::string AssetJson(const std::string& name, const std::string& type, const std::string& info,
                      const std::string& more = "");
/// A command in English that shows the assets named by `shown` (a JSON list's elements) on the lighthouse
/// poster.
std::string PosterCommand(const std::vector<std::string>& assets, const std::string& shown,
                          const std::string& more = "");

struct ProgramRun {
    int status = 0;
    std::string output;
    std::string log;
};

/// Runs the arshow program itself; the arguments go through a shell.
ProgramRun RunArshow(const std::string& arguments);

/// The arshow program running beside the test, to be signalled or killed; killed at the end if need be.
class RunningArshow {
public:
    /// The arguments go through a shell.
    explicit RunningArshow(const std::string& arguments);
    ~RunningArshow();
    RunningArshow(const RunningArshow&) = delete;
    RunningArshow& operator=(const RunningArshow&) = delete;

    /// Waits until its output or its log holds `text`; throws when the program ends first.
    void Await(std::string_view text) const;
    void Signal(int signal) const;
    /// Waits for the end, and gives the status as waitpid tells it.
    int Wait();

private:
    TempFolder streams;
    int process = -1;
};

}  // namespace arshow
