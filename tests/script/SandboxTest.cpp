/*
 * Checks what a script cannot reach, how much time, memory and scene it may use, and that ordinary
 * Lua still works within those limits. Each source goes through Execute, and the errors it logs
 * are compared with the expected reason. Restart replaces the script but keeps the world and box,
 * so tests can tell what ends with a script and what stays. Limits must also hold where Lua runs
 * code outside the normal flow, as in error handlers, closing variables and callbacks.
 */
#include "script/ScriptFixture.h"

namespace arshow {
namespace {

using namespace testing;

using Sandbox = ScriptFixture;

TEST_F(Sandbox, OffersNoWayOut) {
    // A metatable that reads as false keeps scripts from changing how box behaves. load returns
    // nil and a message when it refuses, so select(2, ...) picks the message.
    EXPECT_THAT(Execute(R"(
        for _, name in ipairs{"io", "os", "package", "require", "debug", "dofile", "loadfile"} do
            assert(_G[name] == nil, name)
        end
        assert(string.dump == nil and getmetatable(box) == false)
        assert(select(2, load("\27Lua", "chunk", "b")):find("binary"))
        assert(load("return 1 + 1")() == 2 and load("return x", "chunk", "t", {x = 3})() == 3)
        assert(BuiltIn.Text("../CMakeLists.txt") == nil and BuiltIn.Text("/etc/passwd") == nil))"),
                IsEmpty());
    // The same leading escape byte marks a precompiled chunk, and running one directly is refused
    // just as load refuses it.
    EXPECT_THAT(Execute("\x1bLuaT"), ElementsAre(HasSubstr("binary")));
}

TEST_F(Sandbox, EveryAbuseEndsInOneErrorWithItsLine) {
    const std::string spin = "function() while true do end end";
    // A closing variable runs its __close while the time-out error unwinds the stack, so the time
    // limit must still hold then.
    const std::string closer = "local guard <close> = setmetatable({}, {__close = " + spin + "}) ";
    // Claims a length of 2^60, which would keep a library function looping without a single Lua
    // instruction in between.
    const std::string endless = "setmetatable({}, {__len = function() return 1 << 60 end})";
    // Each source must end in a single error, and pcall, xpcall or a coroutine must not swallow
    // it. Several spend their time inside one library call: sixty "a?" allow up to 2^60 ways to
    // match. An empty reason accepts any text, so only the position counts there.
    const std::pair<std::string, std::string> cases[] = {
        {"while true do end", "too long"},
        {"while true do pcall(" + spin + ") end", "too long"},
        {"xpcall(" + spin + ", " + spin + ")", "too long"},
        {"while true do coroutine.resume(coroutine.create(" + spin + ")) end", "too long"},
        {"while true do load(" + spin + ") end", "too long"},
        {closer + "while true do end", "too long"},
        {"pcall(function() " + closer + "while true do end end)", "too long"},
        {"coroutine.wrap(function() " + closer + "while true do end end)()", "too long"},
        {"setmetatable({}, {__gc = " + spin + "})", "__gc"},
        {"error(setmetatable({}, {__tostring = " + spin + "}))", "table value"},
        {"string.rep('', 1 << 60)", "too long"},
        {"table.move({}, 1, 1 << 60, 2)", "too long"},
        {"table.insert(" + endless + ", 1, 1)", "too long"},
        {"table.remove(" + endless + ", 1)", "too long"},
        {"local a, b = ('x'):rep(4e6), ('x'):rep(4e6) while a == b do end", "too long"},
        {"('a'):rep(60):find(('a*'):rep(30) .. 'b')", "pattern"},
        {"('a'):rep(60):match(('a?'):rep(60) .. ('a'):rep(60))", "pattern"},
        {"('('):rep(1e6):gsub('%b()', '')", "pattern"},
        {"('a'):rep(2e6):find(('a'):rep(1e6) .. 'b', 1, true)", "pattern"},
        {"pcall(string.rep, 'x', 1e9)", "memory"},
        {"local text = 'x' while true do text = text .. text end", "memory"},
        {"local list = {} for i = 1, 1e9 do list[i] = {} end", "memory"},
        {"local function f() return 1 + f() end f()", ""},
        {"local function f() ('x'):gsub('x', f) end f()", ""},
        {"box.name = ('x'):rep(1e6)", "too large"},
        {"local t = {} t[1] = t box:SetActive(t)", "nested"},
        {"while true do SceneObject('more'):SetParent(box) end", "too many"},
        {"coroutine.yield()", "yield"},
        {"error('plain', 0)", "plain"},
        {"this is no Lua", "syntax"},
    };
    for (const auto& [source, reason] : cases) {
        // A fresh script for each case, so that nothing one source used up or left behind affects
        // the next.
        Restart();
        EXPECT_THAT(Execute("\n" + source), ElementsAre(AllOf(StartsWith("test:2:"), HasSubstr(reason))))
            << source;
        // The same script must still be usable after the error.
        EXPECT_THAT(Execute("assert(#('x'):rep(1000) == 1000)"), IsEmpty()) << "after " << source;
    }
}

TEST_F(Sandbox, WhatItReplacesOfTheLibraryStillWorks) {
    // The list goes from {1, 2, 3} to {0, 1, 2, 3, 4}, loses 1 and 4, and reads "023"; moving
    // three items up by one gives "0023". The wrapped coroutine adds what it is sent, 1 + 2 = 3.
    // The last line replaces 200000 words, so long but simple pattern work must stay within the
    // limit.
    EXPECT_THAT(Execute(R"lua(
        local list = {3, 1, 2}
        table.sort(list)
        table.insert(list, 4)
        table.insert(list, 1, 0)
        assert(table.remove(list, 2) == 1 and table.remove(list) == 4 and table.remove({}) == nil)
        assert(table.concat(list) == "023" and table.concat(table.move(list, 1, 3, 2)) == "0023")
        assert(not pcall(table.insert, list, 9, 1))
        local count = coroutine.wrap(function(n) while true do n = n + coroutine.yield(n) end end)
        assert(count(1) == 1 and count(2) == 3)
        assert(select(2, xpcall(error, function(text) return text .. "!" end, "oh", 0)) == "oh!")
        assert((" a b "):match("^%s*(.-)%s*$") == "a b" and ("a.b"):find(".", 1, true) == 2)
        assert(("x"):rep(750):match("^%s*(.-)%s*$"))
        assert(select(2, ("word,"):rep(2e5):gsub("[^,]+", "")) == 2e5))lua"),
                IsEmpty());
}

TEST_F(Sandbox, WhatScriptsMakeIsBoundedAndTheRoomComesBack) {
    for (const std::string make :
         {"box:TweenLocalScale(Vector3.one, 9)", "steps:AppendInterval(9)", "Tween.After(9, print)"}) {
        EXPECT_THAT(Execute("steps = Sequence() while true do " + make + " end"),
                    ElementsAre(HasSubstr("too many")));
        Restart();
        // One frame, to let go of what the replaced script had made before the next round fills it
        // again.
        Pass(0.05f);
    }
    // Each copy goes below the box it copies, so the tree doubles every time: 1, 2, 4, 8 objects.
    EXPECT_THAT(Execute("while true do box:Copy(box) end"), ElementsAre(HasSubstr("too many")));
    box->Destroy();
    Pass(0.05f);
    // These objects fit only if destroying the box gave back the room of its whole tree.
    EXPECT_THAT(Execute("for i = 1, 4000 do SceneObject('more') end"), IsEmpty());
}

TEST_F(Sandbox, AFailingCallbackReportsOnceAndAnEndlessOneIsDropped) {
    Execute(R"(calls = 0
        function Fail() calls = calls + 1 error("again") end
        function Vary() calls = calls + 1 error(tostring(calls)) end
        function Spin() calls = calls + 1 while true do end end)");
    // Expected calls and reports out of 50 tries. Fail repeats one text and is reported once but
    // still called; Spin runs out of time and is not called again; Vary's text differs each time,
    // yet the reports stop at 18. The cases share one script without a Restart.
    const std::tuple<const char*, double, std::size_t> cases[] = {
        {"Fail", 50, 1}, {"Spin", 1, 1}, {"Vary", 50, 18}};
    for (const auto& [name, calls, errors] : cases) {
        // Set as a double, since std::get<double> below throws for another type.
        Table().Set("calls", 0.0);
        const Action hook = Table().Function(name);
        for (int frame = 0; frame < 50; ++frame) hook();
        EXPECT_EQ(std::get<double>(Table().Get("calls")), calls) << name;
        EXPECT_EQ(TakeErrors().size(), errors) << name;
    }
}

TEST_F(Sandbox, NothingOutlivesItsScript) {
    Execute(R"(function Rename() box.name = "late" end
        box:TweenLocalPosition(Vector3(1, 0, 0), 1):OnComplete(Rename)
        Tween.After(0.1, Rename))");
    // Fetched while the script lives, because Table needs one.
    const Action rename = Table().Function("Rename");
    script.reset();
    // The action outlives its script and must then do nothing.
    rename();
    // Long enough for both the timer at 0.1 and the tween's end at 1 second, had they survived.
    Pass(1.2f);
    EXPECT_EQ(box->name, "Box");
    EXPECT_EQ(box->LocalPosition(), Vector3());
}

}  // namespace
}  // namespace arshow
