/*
 * Lets tests drive the player, either inside the test process or as a separate program. Play runs
 * on a fresh copy of the built data, waits for the start message, and then takes commands and
 * reports on objects and sent messages. RunArshow runs the program to its end, while RunningArshow
 * keeps it in the background with its output going to files that Await searches. The other
 * functions make commands, asset records and a small model as JSON text.
 */
#include "kit/Play.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "bridge/ErrorFormate.h"
#include "core/Error.h"
#include "core/Text.h"
#include "support/Zip.h"

namespace arshow {
namespace {

Options OptionsFor(const PlaySetup& setup, const TempFolder& data) {
    Options options{.camera = setup.camera, .headless = true, .player = setup.player};
    // A leading brace means that the setup holds the room itself as JSON, so it goes to a file and
    // the option gets what Write returns for it.
    if (setup.camera.starts_with('{')) {
        options.camera = data.Write("room.json", Replaced(setup.camera, "{route}", "resource/sample"));
    }
    options.player.engine.application.dataFolder = data.Path();
    options.player.engine.graphics.screen = setup.screen;
    return options;
}

/// Of two members with one key the later counts.
std::string WithMore(const std::string& members, const std::string& more) {
    return "{" + members + (more.empty() ? "" : ", " + more) + "}";
}

}  // namespace

std::string ReadText(const std::string& path) { return std::string(AsText(ReadFile(path))); }

// The search goes on behind the inserted text, so a replacement may contain what it replaces: "aa"
// with "a" to "ab" gives "abab". The text to find must not be empty, as it would be found without
// end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string SamplePath(const std::string& name) { return ARSHOW_SAMPLE "/" + name; }

std::string SampleCommand(const std::string& name, const std::map<std::string, std::string>& changes) {
    std::string text = ReadText(SamplePath("commands/" + name + ".json"));
    for (const auto& [from, to] : changes) {
        // A change that finds nothing is an error, so a test cannot go on with an unchanged
        // command. Changes apply in the order of their keys, each to the result of the one before.
        if (text.find(from) == std::string::npos) throw Error("The command {} does not hold {}", name, from);
        text = Replaced(text, from, to);
    }
    return text;
}

std::string TwoFacedModel() {
    // Each face is wound to be seen from outside the slab.
    const float positions[] = {-0.2f, 0, 0.1f,  0.2f, 0, 0.1f,  0.2f, 0.4f, 0.1f,  -0.2f, 0.4f, 0.1f,
                               -0.2f, 0, -0.1f, 0.2f, 0, -0.1f, 0.2f, 0.4f, -0.1f, -0.2f, 0.4f, -0.1f};
    // The first six corners are the face at z = 0.1, the last six the one at z = -0.1. Accessor 2
    // therefore starts 6 * 2 = 12 bytes into the index view.
    const std::uint16_t corners[] = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    std::vector<std::uint8_t> buffer(sizeof positions + sizeof corners);
    std::memcpy(buffer.data(), positions, sizeof positions);
    std::memcpy(buffer.data() + sizeof positions, corners, sizeof corners);
    const auto face = [](int indices, int material) {
        return fmt::format(R"({{"attributes": {{"POSITION": 0}}, "indices": {}, "material": {}}})", indices,
                           material);
    };
    const auto unlit = [](const char* rgb) {
        return fmt::format(R"({{"pbrMetallicRoughness": {{"baseColorFactor": [{}, 1]}},
            "extensions": {{"KHR_materials_unlit": {{}}}}}})",
                           rgb);
    };
    // Accessor 0 holds the positions that both faces share. Face 1 is red and face 2 blue, and
    // both are unlit, so their colours do not depend on a light.
    return fmt::format(R"({{"asset": {{"version": "2.0"}}, "extensionsUsed": ["KHR_materials_unlit"],
        "scenes": [{{"nodes": [0]}}], "nodes": [{{"name": "Slab", "mesh": 0}}],
        "meshes": [{{"primitives": [{}, {}]}}], "materials": [{}, {}],
        "buffers": [{{"byteLength": {}, "uri": "data:application/octet-stream;base64,{}"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": {}}}, {{"buffer": 0, "byteOffset": {}, "byteLength": {}}}],
        "accessors": [
          {{"bufferView": 0, "componentType": 5126, "count": 8, "type": "VEC3",
            "min": [-0.2, 0, -0.1], "max": [0.2, 0.4, 0.1]}},
          {{"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}},
          {{"bufferView": 1, "byteOffset": 12, "componentType": 5123, "count": 6, "type": "SCALAR"}}]}})",
                       face(1, 0), face(2, 1), unlit("1, 0, 0"), unlit("0, 0, 1"), buffer.size(),
                       Base64(buffer), sizeof positions, sizeof positions, sizeof corners);
}

TestData::TestData() {
    // The iterator gives a folder before its contents, so the parent of each copy already exists.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ARSHOW_BUILD "/data")) {
        const auto copy = Path() / entry.path().lexically_relative(ARSHOW_BUILD "/data");
        if (entry.is_directory()) {
            std::filesystem::create_directory(copy);
        } else {
            // Not a symbolic link, which the player would refuse for leading out of the route.
            std::error_code fault;
            // A link fails across file systems, for example; then the file is copied. A linked
            // file shares its content with the built one.
            std::filesystem::create_hard_link(entry.path(), copy, fault);
            if (fault) std::filesystem::copy_file(entry.path(), copy);
        }
    }
}

void TestData::AddFile(const std::string& name, std::string_view content) const {
    // Removing the old name first breaks a hard link. Writing into the linked file would change
    // the built data for other tests as well.
    std::filesystem::remove(Path("resource/sample/" + name));
    Write("resource/sample/" + name, content);
}

void TestData::AddBundle(const std::string& name, const std::string& json) const {
    AddFile(name, AsText(MakeZip({{name + ".json", json}})));
}

// OptionsFor already uses the folder, so the base that holds it has to be constructed before
// Actor.
Play::Play(const PlaySetup& setup) : Actor(OptionsFor(setup, *this)) { Await("UNITY_INIT"); }

void Play::Start(const std::string& command) {
    Command(command);
    Await("UNITY_LOADFINISH");
}

void Play::FacePoster(float distance) {
    // The poster is at z = 3.99, so a distance of 1 puts the camera at z = 2.99, level with the
    // point it looks at.
    Walk(Vector3(0, 1.5f, 3.99f - distance), Vector3(0, 1.5f, 3.99f), 0);
    Wait(0.3f);
}

void Play::TurnAway() {
    // Up to the bare ceiling, where the search for pictures has least to do.
    Walk({}, Vector3(0, 50, -4), 0);
    Wait(0.3f);
}

Ref<SceneObject> Play::Object(const std::string& path) const {
    const auto object = FindByPath(path);
    // Throwing here lets IsShown and Text use the object without a check for null.
    if (!object) throw Error("There is no object {}", path);
    return object;
}

bool Play::IsShown(const std::string& path) const { return Object(path)->IsShown(); }

std::string Play::Text(const std::string& path) const { return TextOf(*Object(path)).value(); }

std::vector<std::string> Play::Sent(const std::string& method) const {
    std::vector<std::string> values;
    for (const Message& message : desktop.mailbox.Messages()) {
        if (message.method == method) values.push_back(message.value);
    }
    return values;
}

// Leaves out the first status, so at least one must have been sent before this is called.
std::vector<std::string> Play::Statuses() const {
    const auto all = Sent("U3d_SendMsg");
    return {all.begin() + 1, all.end()};
}

std::vector<std::string> Play::Errors() const {
    auto errors = Sent("U3d_ErrorData");
    for (std::string& error : errors) error = ReadRecord<ErrorFormate>(error, "An error record").condition;
    return errors;
}

std::string AssetJson(const std::string& name, const std::string& type, const std::string& info,
                      const std::string& more) {
    // The info goes in without quotes and so must be JSON itself. Since a later member counts,
    // passing "scale": "2" as more overrides the scale given here.
    return WithMore(fmt::format(R"("assetName": "{}", "assetType": "{}", "assetInfo": {}, )"
                                R"("position": "0", "rotation": "0", "scale": "1")",
                                name, type, info),
                    more);
}

// The shown names are put between the brackets as they are, so each needs its own quotes, with
// commas between them.
std::string PosterCommand(const std::vector<std::string>& assets, const std::string& shown,
                          const std::string& more) {
    return WithMore(
        fmt::format(R"("lineID": "sample", "taskID": "7", "lang": "en", "scanMode": "ImageTrack", )"
                    R"("scanInfo": {{"images": [{{"imageName": "poster.jpg", "assetName": [{}]}}]}}, )"
                    R"("assets": [{}])",
                    shown, fmt::join(assets, ", ")),
        more);
}

ProgramRun RunArshow(const std::string& arguments) {
    const TempFolder streams;
    const std::string line = fmt::format("'{}/arshow' {} >'{}' 2>'{}'", ARSHOW_BUILD, arguments,
                                         streams.Path("out"), streams.Path("log"));
    const int status =
        std::system(line.c_str());  // NOLINT(concurrency-mt-unsafe): tests start it from one thread
    // -1 stands for a shell that did not exit normally. The streams are read before their folder
    // goes away at the end of the function.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(streams.Path("out")),
            ReadText(streams.Path("log"))};
}

RunningArshow::RunningArshow(const std::string& arguments) {
    // With exec the program takes the shell's place and keeps its process id, so signals reach the
    // program and not a shell around it.
    const std::string line = fmt::format("exec '{}/arshow' {} >'{}' 2>'{}'", ARSHOW_BUILD, arguments,
                                         streams.Path("out"), streams.Path("log"));
    process = fork();  // NOLINT(cppcoreguidelines-prefer-member-initializer): the line is made first
    if (process < 0) throw Error("Cannot start arshow: {}", std::generic_category().message(errno));
    if (process == 0) {
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        // Reached only if the shell could not be started. Unlike exit, this does not flush buffers
        // or run exit handlers copied from the test process.
        _exit(127);
    }
}

RunningArshow::~RunningArshow() {
    // Wait sets the id to -1, so a process that was already collected is not signalled again; its
    // id may belong to another by then.
    if (process > 0) {
        kill(process, SIGKILL);
        Wait();
    }
}

// Looks in both streams every 20 milliseconds. There is no time limit: it waits for as long as the
// program runs. The files may not exist at first, as the shell creates them after the fork.
void RunningArshow::Await(std::string_view text) const {
    const auto holds = [&](const char* stream) {
        const std::string path = streams.Path(stream);
        return FileExists(path) && ReadText(path).find(text) != std::string::npos;
    };
    while (!holds("out") && !holds("log")) {
        siginfo_t ended{};
        // WNOHANG returns at once and leaves si_pid at 0 while the program runs. WNOWAIT leaves an
        // ended program uncollected, so that Wait can still get its status.
        if (waitid(P_PID, process, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
            throw Error("arshow ended before it wrote \"{}\"", text);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Not to be called after Wait: the id is -1 then, which kill takes as every process it may signal.
void RunningArshow::Signal(int signal) const { kill(process, signal); }

// Starts again if a signal interrupts the wait. The result is the raw status, to be read with
// macros such as WIFEXITED.
int RunningArshow::Wait() {
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    process = -1;
    return status;
}

}  // namespace arshow
