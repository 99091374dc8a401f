/*
 * Runs the whole program on Lua walkthroughs: one run walks through the sample gallery room and
 * saves a map, and later runs must find that map's place in the room from another starting pose.
 * What passes between runs is the store, given as a folder path or an nginx address, and the map's
 * ID, which is read from the first run's output and written into the next command in place of
 * "gallery".
 */
#include "common/VectorText.h"
#include "core/Error.h"
#include "core/Text.h"
#include "maps/Gallery.h"

// Real processes, each with a data folder of its own, that meet only in the map store.
namespace arshow {
namespace {

using testing::HasSubstr;
using testing::Not;

// `start` holds Lua fields for a jump that takes no time, and `steps` run only after
// UNITY_LOADFINISH has come. The command stands in a [==[ ]==] string, so its quotes need no
// escaping.
ProgramRun RunWalk(const std::string& store, const std::string& command, const std::string& start,
                   const std::string& steps) {
    const TestData data;
    const std::string walk = data.Write(
        "walk.lua", fmt::format("walk{{{}, seconds = 0}} command[==[{}]==] await('UNITY_LOADFINISH') {}",
                                start, command, steps));
    return RunArshow(
        fmt::format("--headless --size 180x320 --data '{}' --maps '{}' --camera '{}' --walk '{}'",
                    data.Path(), store, SamplePath("rooms/gallery.json"), walk));
}

// `beforeSaving` is Lua that runs between the walk and the tap on Save. Without an ID in the
// answer, match() gives nil, the concatenation fails and nothing is printed, so Printed() then
// throws with the run's log.
ProgramRun Build(const std::string& store, const std::string& beforeSaving = "") {
    return RunWalk(store, SampleCommand("map-building", LoggedIn()),
                   "to = {0, 1.5, 0}, look = {0, 1.5, 4}", R"(
        walk{to = {-1.2, 1.5, 1}, look = {0, 1, 4}, seconds = 0.4}
        walk{to = {1.2, 1.5, 1}, look = {0, 1, 4}, seconds = 0.6}
        )" + beforeSaving + R"(
        tap("Save")
        print("stored as " .. await("U3d_MapData"):match('"ID":"(%x+)')))");
}

/// What a walkthrough has printed after `key`, to the end of that line.
std::string Printed(const ProgramRun& run, const std::string& key) {
    const auto at = run.output.find(key);
    if (at == std::string::npos) throw Error("The walkthrough failed: {}", run.log);
    return std::string(Split(std::string_view(run.output).substr(at + key.size()), '\n').at(0));
}

/// Starts elsewhere and facing another way, and checks where in the room the lighthouse appears.
void ExpectShownInPlace(const std::string& store, const std::string& command) {
    const Vector3 stand{1.5f, 1.3f, 0.2f}, look{-0.3f, 0.9f, 4};
    const ProgramRun run =
        RunWalk(store, command, "to = {2, 1.7, -1}, look = {3, 1.2, -3}",
                fmt::format("walk{{to = {{{}, {}, {}}}, look = {{{}, {}, {}}}, seconds = 0.4}}", stand.x,
                            stand.y, stand.z, look.x, look.y, look.z) +
                    R"(
        for _ = 1, 300 do if not find("lighthouse").active then wait() end end
        assert(find("lighthouse").active)
        wait(1)
        for _, name in ipairs{"Main Camera", "lighthouse"} do
            print(name .. " at " .. table.concat(find(name).position, ","))
            print(name .. " turned " .. table.concat(find(name).localEulerAngles, ","))
        end)");
    const auto poseOf = [&](const std::string& name) {
        return Pose{StringExtends::ParseVector3(Printed(run, name + " at ")),
                    FromEuler(StringExtends::ParseVector3(Printed(run, name + " turned ")))};
    };
    // Each run has coordinates of its own, so the lighthouse is first taken relative to the
    // camera, which cancels them. The walk has ended at `stand`, so the camera's pose in the room
    // is known and carries the result there.
    const Pose inRoom =
        Pose{stand, LookRotation(look - stand)} * poseOf("Main Camera").Inverse() * poseOf("lighthouse");
    EXPECT_LT(glm::distance(inRoom.position, Vector3(0, 0, 2.8f)), 0.03f);
    // For a turn by an angle a, w is cos(a / 2), so this allows less than one degree. A quaternion
    // and its negative are the same turn, hence the abs.
    EXPECT_GT(std::abs(inRoom.rotation.w), std::cos(glm::radians(1.0f) / 2));
    EXPECT_THAT(run.output + run.log, Not(HasSubstr(Nginx::kSecret)));
    EXPECT_THAT(run.output, Not(HasSubstr("U3d_ErrorData")));
}

TEST(MapSharing, ThroughAFolder) {
    const TempFolder store;
    const std::string id = Printed(Build(store.Path()), "stored as ");
    for (const char* sample : {"map", "block"}) {
        SCOPED_TRACE(sample);
        ExpectShownInPlace(store.Path(), SampleCommand(sample, {{"\"gallery\"", '"' + id + '"'}}));
    }
}

TEST(MapSharing, ThroughNginx) {
    const Nginx server;
    const ProgramRun built = Build(server.Address());
    const std::string id = Printed(built, "stored as ");
    EXPECT_THAT(built.log + ReadText(server.Folder() + "/sample/" + id + ".map"),
                Not(HasSubstr(Nginx::kSecret)));

    Changes changes = LoggedIn(Nginx::kSecret, {{"\"gallery\"", '"' + id + '"'}});
    ExpectShownInPlace(server.Address(), SampleCommand("map", changes));
    // A block's command may name its own server.
    changes[R"("serverAddress": "")"] = R"("serverAddress": ")" + server.Address() + '"';
    // The store on the command line is an empty folder, so the map has to come from the server
    // that the command names.
    ExpectShownInPlace(TempFolder().Path(), SampleCommand("block", changes));
}

TEST(MapSharing, AProcessKilledInMidWriteLeavesNoMapAndAnnouncesNone) {
    // The shell's parent, $PPID, is the program itself, so the limit of 16384 bytes falls on it
    // just before it saves.
    const TempFolder store;
    // The system kills a process whose file outgrows its limit.
    const ProgramRun run = Build(store.Path(), "os.execute('prlimit --pid $PPID --fsize=16384 --core=0')");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.output, Not(HasSubstr("U3d_MapData")));
    // Exactly one file is left, and it does not end in .map, so an unfinished map never bears a
    // finished one's name.
    EXPECT_THAT(FilesBelow(store.Path()), testing::ElementsAre(Not(testing::EndsWith(".map"))));
}

}  // namespace
}  // namespace arshow
