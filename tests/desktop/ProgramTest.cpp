#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "core/Text.h"
#include "kit/Play.h"
#include "support/MediaFiles.h"

namespace arshow {
namespace {

using namespace testing;

constexpr const char* kCapturingTask = "recorded";
constexpr std::string_view kInit = R"({"method":"U3d_SendMsg","value":"UNITY_INIT"})";

struct Program : testing::Test, TestData {
    ProgramRun Run(const std::string& arguments) const {
        return RunArshow(fmt::format("--headless --size 180x320 --data {} {}", Path(), arguments));
    }

    std::string AutoPassCommand() const {
        AddBundle("empty", R"({"name": "Empty"})");
        return PosterCommand(
            {AssetJson("a", "normalmodel", R"({"modelName": "empty", "autoPassTime": 0.5})")}, R"("a")");
    }

    std::string Fifo(const std::string& name) const {
        const std::string path = Path(name);
        if (mkfifo(path.c_str(), 0600) != 0) throw Error("Cannot make the pipe {}", path);
        return path;
    }

    /// The sample's picture show, recorded as it is played.
    static std::string CapturingCommand() {
        return Replaced(ReadText(SamplePath("commands/image.json")), R"("taskID": "1")",
                        fmt::format(R"("taskID": "{}", "useCapture": true)", kCapturingTask));
    }

    std::string PosterRoom() const {
        return Write(
            "room.json",
            R"({"start": {"at": [0, 1.5, 3]}, "posters": [{"image": "resource/sample/poster.jpg"}]})");
    }
};

TEST_F(Program, GreetsItsHostAndAnswersAMalformedCommandWithOneRecord) {
    const ProgramRun run = Run(Write("command.json", "{oops"));
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(
        Split(run.output, '\n'),
        ElementsAre(
            kInit,
            MatchesRegex(
                R"(\{"method":"U3d_ErrorData","value":"\{\\"time\\":.*,\\"condition\\":.*,\\"stackTrace\\":.*)"),
            ""));
}

TEST_F(Program, ExitsWhenItsTaskHasEndedAndFilmsIt) {
    const ProgramRun run = Run(fmt::format("--camera {} --film {} {}", PosterRoom(), Path("film.mp4"),
                                           Write("command.json", AutoPassCommand())));
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(Split(run.output, '\n'),
                ElementsAre(kInit, HasSubstr("UNITY_LOADFINISH"), HasSubstr("UNITY_GOODGAME_BACK"), ""));
    EXPECT_THAT(Probe(Path("film.mp4"), "stream=width,height"), StartsWith("180,320"));
}

/// What ffmpeg decodes of a video, "" when it is none.
std::string DecodedLength(const std::string& path) {
    try {
        return Probe(path, "format=duration");
    } catch (const Error&) {
        return "";
    }
}

/// The hidden files that videos are written under until they play.
std::vector<std::string> DraftsIn(const std::string& folder) {
    std::vector<std::string> drafts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().filename().string().starts_with(".draft-")) drafts.push_back(file.path());
    }
    return drafts;
}

TEST_F(Program, AStopSignalEndsTheRunAtTheEndOfAFrameWithItsVideosFinished) {
    const std::string command = Write("command.json", CapturingCommand());
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string film = Path(fmt::format("film-{}.mp4", signal));
        RunningArshow run(fmt::format("--headless --size 180x320 --data {} --camera {} --film {} {}", Path(),
                                      PosterRoom(), film, command));
        run.Await("开始录制。");
        run.Signal(signal);
        const int status = run.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
        EXPECT_THAT(DecodedLength(film), Not(IsEmpty())) << signal;
        EXPECT_THAT(DecodedLength(Path(fmt::format("Captures/sample/{}.mp4", kCapturingTask))),
                    Not(IsEmpty()))
            << signal;
        EXPECT_THAT(DraftsIn(Path()), IsEmpty()) << signal;
    }
}

TEST_F(Program, AKilledRecordingLeavesNoBrokenFileUnderItsNameAndItsDraftGoesWithTheNextRecording) {
    RunningArshow run(fmt::format("--headless --size 180x320 --data {} --camera {} {}", Path(), PosterRoom(),
                                  Write("command.json", CapturingCommand())));
    run.Await("开始录制。");
    run.Signal(SIGKILL);
    run.Wait();
    for (const auto& file : std::filesystem::recursive_directory_iterator(Path("Captures"))) {
        if (file.path().extension() == ".mp4") {
            EXPECT_THAT(DecodedLength(file.path()), Not(IsEmpty())) << file;
        }
    }
    ASSERT_THAT(DraftsIn(Path()), Not(IsEmpty()));

    EXPECT_EQ(Run(fmt::format("--camera {} --film {} {}", PosterRoom(), Path("Captures/sample/film.mp4"),
                              Write("command.json", AutoPassCommand())))
                  .status,
              0);
    EXPECT_THAT(DraftsIn(Path()), IsEmpty());
}

TEST_F(Program, RunsTheTestCommandInSilence) {
    Write("json.json", AutoPassCommand());
    const ProgramRun run = Run("--camera " + PosterRoom());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
}

TEST_F(Program, ARefusedTestCommandTurnsTestModeOffAndSaysSo) {
    const std::string walk = Write(
        "walk.lua", R"(await("UNITY_INIT") command('{"scanMode": "CheckDevice"}') await("U3d_CheckDevice"))");
    for (const char* test : {"{oops", R"({"scanMode": "ImageTrak"})", R"({"scanMode": "Enter"})"}) {
        Write("json.json", test);
        const ProgramRun run = Run("--walk " + walk);
        EXPECT_EQ(run.status, 0) << test << "\n" << run.log;
        EXPECT_THAT(run.output, HasSubstr(R"(U3d_ErrorData)")) << test;
        EXPECT_THAT(run.output, HasSubstr("json.json was refused, so test mode is off")) << test;
    }
}

TEST_F(Program, NamesWhatIsWrongWithItsOptions) {
    const std::pair<std::string, const char*> cases[] = {
        {"--size 100", "--size"},
        {"--fov 0", "--fov"},
        {"--platform watch", "--platform"},
        {"--wobble", "--wobble"},
        {"none.json", "none.json"},
        {"--walk none.lua", "none.lua"},
        {"--walk " + Fifo("walk.lua"), "walk.lua"},
        {"--maps ftp://maps.example/store", "ftp://maps.example/store"},
        {"--camera none.mp4", "none.mp4"},
        {"--camera " + Write("room.json", R"({"sise": 1})"), "sise"},
        {"--film /proc/film.mp4", "film.mp4"}};
    for (const auto& [arguments, named] : cases) {
        const ProgramRun run = RunArshow("--headless " + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.log, HasSubstr(named));
        EXPECT_EQ(run.output, "") << arguments;
    }
}

TEST_F(Program, AFailedWalkthroughNamesItsLine) {
    for (const char* line : {"await('UNITY_INIT', 0.1)", "tap('Nowhere')", "lift(3)", "key('F13')",
                             "walk{to = {1}}", "not lua"}) {
        const ProgramRun run =
            Run("--walk " + Write("walk.lua", std::string("await('UNITY_INIT')\n") + line));
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_THAT(run.log, HasSubstr("walk.lua:2:"));
    }
}

TEST_F(Program, AHeadlessRunIsTheSameEveryTime) {
    const std::string walk = Write("walk.lua", R"(
        await("UNITY_LOADFINISH")
        walk{to = {0.3, 1.6, 2.8}, look = {0, 1.5, 4}, seconds = 2.5}
        assert(find("lighthouse").active)
        screenshot(arg[0] .. ".png"))");
    std::vector<Bytes> shots;
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Run(fmt::format("--camera {} --walk {} {}", PosterRoom(), walk,
                                  SamplePath("commands/image.json")))
                      .status,
                  0);
        shots.push_back(ReadFile(walk + ".png"));
    }
    EXPECT_TRUE(shots[0] == shots[1]);
}

TEST_F(Program, PlaysTheReadmesFirstShow) {
    Write("resource/first/picture.jpg", ReadFile(SamplePath("route/poster-garden.jpg")));
    Write("resource/first/model.glb", ReadFile(SamplePath("route/balloon.glb")));
    const std::string first = SamplePath("../docs/first/");
    const std::string walk = Write("walk.lua", "wait(2.5) tap('mine') await('UNITY_GOODGAME_BACK')");
    const ProgramRun run = Run(fmt::format("--camera {} --walk {} {}command.json",
                                           Write("room.json", ReadFile(first + "room.json")), walk, first));
    EXPECT_EQ(run.status, 0) << run.log;
}

/// A box of the given size standing on its base, in a glTF file that holds its own data.
std::string BoxModel(float width, float height, float depth) {
    std::vector<float> corners;
    for (const float x : {-width / 2, width / 2}) {
        for (const float y : {0.0f, height}) {
            for (const float z : {-depth / 2, depth / 2}) corners.insert(corners.end(), {x, y, z});
        }
    }
    // Two triangles a side; the material shows both faces.
    const std::uint16_t triangles[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                       2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    const auto* cornerBytes = reinterpret_cast<const std::uint8_t*>(corners.data());
    Bytes buffer(cornerBytes, cornerBytes + corners.size() * sizeof(float));
    const auto* triangleBytes = reinterpret_cast<const std::uint8_t*>(triangles);
    buffer.insert(buffer.end(), triangleBytes, triangleBytes + sizeof(triangles));
    return fmt::format(
        R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}], "nodes": [{{"mesh": 0}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1, "material": 0}}]}}],
        "materials": [{{"pbrMetallicRoughness": {{"baseColorFactor": [0.7, 0.3, 0.2, 1]}}, "doubleSided": true}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 8, "type": "VEC3",
                        "min": [{}, 0, {}], "max": [{}, {}, {}]}},
                      {{"bufferView": 1, "componentType": 5123, "count": {}, "type": "SCALAR"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": {}}}, {{"buffer": 0, "byteOffset": {}, "byteLength": {}}}],
        "buffers": [{{"byteLength": {}, "uri": "data:application/octet-stream;base64,{}"}}]}})",
        -width / 2, -depth / 2, width / 2, height, depth / 2, std::size(triangles),
        corners.size() * sizeof(float), corners.size() * sizeof(float), sizeof(triangles), buffer.size(),
        Base64(buffer));
}

TEST_F(Program, TheReadmesScaleFitsAWideModelAndItsWalkthroughSaysWhyATapFindsNothing) {
    Write("resource/first/picture.jpg", ReadFile(SamplePath("route/poster-garden.jpg")));
    // An engine block, far wider than tall.
    Write("resource/first/model.gltf", BoxModel(745, 304, 275));
    const std::string first = SamplePath("../docs/first/");
    const std::string room = Write("room.json", ReadFile(first + "room.json"));
    const std::string readmes = std::string(AsText(ReadFile(first + "command.json")));
    const std::pair<const char*, int> cases[] = {{"0.0008", 0}, {"0.6", 1}};
    for (const auto& [scale, status] : cases) {
        std::string command = readmes;
        command.replace(command.find("model.glb"), 9, "model.gltf");
        command.replace(command.find(R"("scale": "0.6")"), 14, fmt::format(R"("scale": "{}")", scale));
        const ProgramRun run =
            Run(fmt::format("--camera {} --walk {}tap.lua {}", room, first, Write("command.json", command)));
        EXPECT_EQ(run.status, status) << scale << ": " << run.log;
        if (status != 0) {
            EXPECT_THAT(run.log, HasSubstr("Fit its scale to its largest side")) << scale;
        }
    }
}

TEST_F(Program, WithoutADisplayAWindowIsRefusedInOneLine) {
    // As on a machine without a desktop: no display, and no runtime folder in which Wayland's could be found.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        unsetenv(name);  // NOLINT(concurrency-mt-unsafe): the test has no other threads yet
    }
    const ProgramRun run =
        RunArshow(fmt::format("--size 180x320 --data {} {}", Path(), Write("command.json", "{}")));
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(Split(run.log, '\n'), ElementsAre(HasSubstr("No window can be opened"), ""));
}

TEST_F(Program, PlaysAShowOnAVideoFile) {
    // The poster, 320 pixels wide, slides to the right by two pixels a frame.
    MakeMedia(Path("clip.mp4"),
              fmt::format("-f lavfi -i color=gray:640x480:d=4:r=30 -i {} -filter_complex "
                          "'[1]scale=320:240[p];[0][p]overlay=40+2*round(t*30):120' -pix_fmt yuv420p -crf 12",
                          SamplePath("route/poster.jpg")));
    const std::string walk = Write("walk.lua", R"(
        await("UNITY_LOADFINISH")
        wait(0.5)
        for _ = 1, 60 do
            wait()
            local corner, left = project{-0.5, 0.375, 0}, 40 + 2 * cameraFrame()
            assert(math.abs(corner[1] - left) < 1 and math.abs(corner[2] - 360) < 1, corner[1] .. " for " .. left)
        end
        tap("lighthouse")
        tap("star")
        await("UNITY_GOODGAME_BACK"))");
    const ProgramRun run =
        RunArshow(fmt::format("--headless --size 640x480 --data {} --camera {} --walk {} {}", Path(),
                              Path("clip.mp4"), walk, SamplePath("commands/image.json")));
    EXPECT_EQ(run.status, 0) << run.log;
}

}  // namespace
}  // namespace arshow
