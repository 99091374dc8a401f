/*
 * Runs Lua scripts inside a running player and checks what they print, which errors they raise and
 * what they change in the scene. A script sits either in the bundle "thing", on a component of its
 * root, or in a reader asset that runs it when shown; AddThing() comes before the Start() that
 * needs the bundle. Scripts answer with lines behind "> ", which Printed() collects and clears,
 * while Errors() keeps growing through a test. The last test only compares texts.
 */
#include <fmt/core.h>

#include "core/Json.h"
#include "kit/Play.h"
#include "props/Portal/DoorCollider.h"
#include "scene/World.h"
#include "show/ShowManager.h"
#include "show/media/VideoPlayerControl.h"
#include "support/LogCatcher.h"
#include "support/Zip.h"

namespace arshow {
namespace {

using namespace testing;

// The order of the lines matters. AddLuaUpdate() comes before Update exists, and Start is defined
// anew after AddLuaStart(), so neither "defined too late" nor "redefined" may turn up: a hook is
// looked up once, at its registration.
constexpr const char* kAllHooks = R"(
    for _, hook in ipairs{"Awake", "Start", "OnEnable", "OnDisable", "OnDestroy"} do
        _ENV[hook] = function() print("> " .. hook) end
    end
    self:AddLuaUpdate()
    function Update() print("> defined too late") end
    self:AddLuaStart() self:AddLuaOnEnable() self:AddLuaOnDisable() self:AddLuaOnDestroy()
    function Start() print("> redefined") end)";

// `joined` goes between the brackets as it is, so its names need their own JSON quotes and commas;
// the script is quoted here.
std::string Reader(const std::string& script, const std::string& joined = "", bool again = false) {
    return AssetJson("reader", "xLua",
                     fmt::format(R"({{"script": {}, "joinAssets": [{}], "allowRestDo": {}}})",
                                 QuoteJson(script), joined, again));
}

std::string Model(const std::string& name, const std::string& more = "") {
    return AssetJson(name, "simplemodel", R"({"modelName": "thing"})", more);
}

struct ScriptedShow : Test, Play {
    /// Adds the bundle "thing", whose root has these components; its script is "logic.lua.txt".
    void AddThing(const std::string& components = "", const std::string& script = "") {
        const auto json =
            R"({"name": "Thing", "children": [{"name": "Part"}], "components": [)" + components + "]}";
        AddFile("thing", AsText(MakeZip({{"thing.json", json}, {"logic.lua.txt", script}})));
    }

    static std::string Scripted(const std::string& type) {
        return R"({"type": ")" + type + R"(", "luaScript": "logic.lua.txt", "objectlist": ["Part"]})";
    }

    static Ref<ObjectBasic> Asset(const std::string& name) {
        return ShowManager::Instance()->GetObject(name);
    }

    /// What scripts have printed behind "> " since the last time.
    std::vector<std::string> Printed() {
        std::vector<std::string> lines;
        for (const auto& line : log.Infos()) {
            if (line.starts_with("> ")) lines.push_back(line.substr(2));
        }
        // Drops all entries, so the next call reports only newer lines. Errors() is not affected:
        // one test below still counts its error after calling Printed().
        log.entries.clear();
        return lines;
    }

    LogCatcher log;
};

struct TemplateScript : ScriptedShow, WithParamInterface<const char*> {};

TEST_P(TemplateScript, RunsAtCreationAndHearsTheHooksItHasRegistered) {
    AddThing(Scripted(GetParam()), std::string("assert(Part.parent == self.sceneObject)") + kAllHooks);
    Start(PosterCommand({Model("thing")}, ""));
    // The model is enabled and disabled again before anything shows it, so Start has to wait for
    // the first show.
    EXPECT_THAT(Printed(), ElementsAre("Awake", "OnEnable", "OnDisable"));
    Asset("thing")->Show({}, true);
    Wait(0.1f);
    EXPECT_THAT(Printed(), ElementsAre("OnEnable", "Start"));
    Object("thing")->Destroy();
    Wait();
    EXPECT_THAT(Printed(), ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_THAT(Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TemplateScript, Values("SimpleModelBasic", "LuaBehaviour"));

TEST_F(ScriptedShow, AFaultyScriptGivesOneRecordAndItsObjectStillWorks) {
    AddThing(Scripted("SimpleModelBasic"), R"(function Update() error("\xff bad") end self:AddLuaUpdate()
        function Awake() missing() end)");
    Start(PosterCommand({Model("thing")}, ""));
    Asset("thing")->Show({}, true);
    Wait(0.5f);
    EXPECT_THAT(Errors(),
                ElementsAre(StartsWith("logic:2:"), AllOf(StartsWith("logic:1:"), EndsWith("bad"))));
    Asset("thing")->GetRewards(false);
    Await("UNITY_GOODGAME_BACK");
}

TEST_F(ScriptedShow, RecursionThroughThePlayerIsBounded) {
    // Each copy brings the same script along, so without a bound two copies would become four,
    // then eight, and so on.
    AddThing(Scripted("LuaBehaviour"), "self.sceneObject:Copy() self.sceneObject:Copy()");
    // Show() gets f as its callback, and f calls Show() again, so every round nests deeper in the
    // last.
    const auto bounce = "local function f() self:Show(nil, false, f) end f()";
    Start(PosterCommand({Model("thing"), Reader(bounce)}, ""));
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("logic:1:")));
    Asset("reader")->Show({}, true);
    Wait();
    EXPECT_THAT(Errors(), Contains(HasSubstr("reader:1: the script's calls are nested too deeply")));
}

TEST_F(ScriptedShow, AScriptCannotTakeThePlayerApart) {
    for (const char* attack : {R"(SceneObject.Find("Commander"):Destroy())",
                               R"(SceneObject.Find("Canvas/Back"):GetComponent("Button"):Destroy())",
                               R"(SceneObject.Find("Canvas/Back"):SetActive(false))",
                               R"(SceneObject.Find("Canvas/Back"):Destroy())",
                               R"(SceneObject.Find("Canvas").localPosition = Vector3(5000, 0, 0))",
                               R"(SceneObject.Find("Canvas/Back"):GetComponent("Button").enabled = false)",
                               R"(SceneObject.Find("ShowManager"):Destroy())",
                               R"(SceneObject.Find("ScanManager"):SetActive(false))",
                               R"(SceneObject.Find("ResourcesManager"):Destroy())"}) {
        // Errors() still holds those of earlier rounds, so only the ones past this count belong to
        // the current snippet.
        const std::size_t before = Errors().size();
        Start(PosterCommand({Reader(std::string("\n") + attack)}, ""));
        Asset("reader")->Show({}, true);
        Wait(0.1f);
        const auto errors = Errors();
        EXPECT_THAT(std::vector(errors.begin() + static_cast<long>(before), errors.end()),
                    ElementsAre(AllOf(StartsWith("reader:2: "), HasSubstr("the player's own"))))
            << attack;
        // The button has to end the show after each snippet, including those that tried to remove
        // or disable it.
        Tap("Back");
        Await("UNITY_BACK", 2);
    }
}

struct ReaderAlone : ScriptedShow, WithParamInterface<bool> {};

TEST_P(ReaderAlone, RunsAtItsFirstShowAndAgainOnlyIfAllowed) {
    // `runs` is a global of the script and outlives a run: the first gives 0 + 1 = 1, a permitted
    // second 1 + 1 = 2.
    Start(PosterCommand(
        {Reader("runs = (runs or 0) + 1 print('> ' .. self.objName .. runs)", "", GetParam())}, ""));
    EXPECT_TRUE(Asset("reader")->luaTable);
    // The callback comes before the script runs, and the reader does not count as shown yet, hence
    // "false" ahead of "reader1". Both happen within the call, as no frame passes before
    // Printed().
    Asset("reader")->Show({}, true, [&] { LogInfo("> {}", IsShown("reader")); });
    EXPECT_THAT(Printed(), ElementsAre("false", "reader1"));
    Asset("reader")->Show({}, true);
    EXPECT_EQ(Printed(), GetParam() ? std::vector<std::string>{"reader2"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, ReaderAlone, Bool());

TEST_F(ScriptedShow, AReaderDrivesWhatItJoinsAndSkipsAnUnknownName) {
    AddThing();
    // Writing tips and reading luaScript must both raise an error, so they go through pcall. The
    // table in self.luaTable is the very one that holds the script's globals.
    const auto script = std::string(R"(
        local object = first:GetComponent("ObjectBasic")
        object:SetInitAttribute(Vector3(1, 2, 3), Vector3.zero, Vector3.one):SetInitLocal():SetTips("Hello"):Show()
        assert(object.tips == "Hello" and not pcall(function() object.tips = "" end))
        assert(not pcall(function() return object.luaScript end) and self.luaTable == _ENV)
        object.rewardNames = {"prize"}
        object:GetRewards(false))") +
                        kAllHooks;
    Start(PosterCommand({Reader(script, R"("nobody", "first")"), Model("first"), Model("prize")},
                        R"("reader")"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("\"nobody\"")));

    FacePoster();
    EXPECT_TRUE(IsShown("reader/first") && IsShown("prize"));
    EXPECT_EQ(Object("first")->LocalPosition(), Vector3(1, 2, 3));
    Object("reader")->Destroy();
    Wait();
    // A script that first runs when its reader is shown hears less than one on a model: OnEnable
    // and OnDestroy were registered too, yet neither is expected.
    EXPECT_THAT(Printed(), ElementsAre("Start", "OnDisable"));
    EXPECT_THAT(Errors(), SizeIs(1));
}

TEST_F(ScriptedShow, AScriptControlsAVideoButOpensOnlyTheRoutesFiles) {
    // The refused path costs one error but does not stop the script, whose later lines set the
    // values checked below. The prepared handler removes itself before it moves to frame 1.
    const auto script = R"(video = clip:GetComponent("VideoPlayerControl")
        video:SetUrl("../../../etc/passwd")
        video.autoPlay, video.passLevelCount = true, 3
        video:SetUrl("sailing.mp4"):SetLoop(true):SetSizeRule("2")
        video:Show(nil, true)
        video:Play()
        local player = clip:GetComponent("VideoPlayer")
        player.prepared = function() player.prepared, player.frame = nil, 1 end
        player.frameReady:Listen(function(index) if index == 3 then print("> playing") end end))";
    Start(PosterCommand(
        {AssetJson("clip", "video", R"({"fileName": "jellyfish.mp4"})"), Reader(script, R"("clip")")}, ""));
    Asset("reader")->Show({}, true);
    Wait(1);
    EXPECT_THAT(Printed(), ElementsAre("playing"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("outside the route")));
    EXPECT_EQ(Object("clip")->Get<VideoPlayerControl>()->passLevelCount, 3);
    EXPECT_NEAR(Object("clip")->LocalScale().y, 360.0 / 640, 0.001);
}

TEST_F(ScriptedShow, AScriptListensToADoorWithoutDisturbingOthers) {
    AddThing(R"({"type": "DoorCollider"}, {"type": "BoxCollider"}, )" + Scripted("LuaBehaviour"), R"(
        local door = self:GetComponent("DoorCollider")
        door.TriggerEnter:Listen(function() print("> replaced") end)
        door.TriggerEnter = function(other) print("> in " .. other.name) end
        door.TriggerExit:Listen(function() print("> out") door.TriggerExit:Forget() end))");
    Start(PosterCommand({Model("thing")}, ""));
    const auto door = Object("thing")->Get<DoorCollider>();
    // The first exit gives "out" and "other"; the script's listener then forgets itself, so the
    // second gives only "other". Assigning to TriggerEnter has replaced the listener added before
    // it, so "replaced" never comes.
    door->TriggerExit.Listen(door, [] { LogInfo("> other"); });
    door->TriggerEnter.Raise(door->Get<Collider>());
    for (int time = 0; time < 2; ++time) door->TriggerExit.Raise(door->Get<Collider>());
    EXPECT_THAT(Printed(), ElementsAre("in thing", "out", "other", "other"));
}

TEST(ScriptGuide, QuotesTheSampleAsItIs) {
    const std::string guide = ReadText(SamplePath("../docs/scripts.md"));
    EXPECT_THAT(guide, HasSubstr(ReadText(SamplePath("bundles/Orrery/sun.lua"))));
    // Skips the rest of the opening fence's line. The piece ends before the closing fence and
    // keeps its last line break, so the sample command must contain that too.
    const std::size_t start = guide.find('\n', guide.find("```lua")) + 1;
    EXPECT_THAT(SampleCommand("script"),
                HasSubstr(QuoteJson(guide.substr(start, guide.find("```", start) - start))));
}

}  // namespace
}  // namespace arshow
