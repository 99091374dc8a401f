/*
 * Runs a Lua script whose global functions drive the actor. Each entry in the table of verbs
 * becomes a closure over one shared caller, which finds the verb by its index, lets it read its
 * arguments from the Lua stack and turns C++ exceptions into Lua errors. A Quit is also kept in
 * the context, since a Lua error cannot carry it, and is thrown again once the script has ended.
 */
#include "desktop/Walkthrough.h"

#include <lua.hpp>

#include "core/Error.h"
#include "core/Files.h"
#include "core/Text.h"

namespace arshow {
namespace {

struct Context {
    Actor& actor;
    // Set by the first verb that meets a Quit, and never cleared, so the signal in it survives the
    // way through Lua.
    std::optional<Quit> quit;
};

template <int N>
glm::vec<N, float> ToVector(lua_State* lua, int index) {
    glm::vec<N, float> vector;
    for (int axis = 0; axis < N; ++axis) {
        // The table is tested first because indexing another value could raise a Lua error.
        // Strings that look like numbers are refused, while elements beyond the Nth are ignored.
        const bool isNumber = lua_istable(lua, index) && lua_geti(lua, index, axis + 1) == LUA_TNUMBER;
        if (isNumber) vector[axis] = static_cast<float>(lua_tonumber(lua, -1));
        // Tested after the narrowing to float, so a number too large for a float is refused along
        // with NaN and infinity.
        if (!isNumber || !std::isfinite(vector[axis])) throw Error("Expected a list of {} numbers", N);
        lua_pop(lua, 1);
    }
    return vector;
}

std::optional<Vector3> OptionalVector(lua_State* lua, const char* key) {
    // Reads the first argument, which the caller must have checked to be a table. The value stays
    // on the stack, which does no harm, as Lua takes only a verb's topmost results.
    if (lua_getfield(lua, 1, key) == LUA_TNIL) return std::nullopt;
    return ToVector<3>(lua, lua_gettop(lua));
}

Place ToPlace(lua_State* lua) {
    // Lua counts a number as a string here, so `tap(5)` looks for the text "5"; anything else has
    // to be a list of two numbers.
    if (lua_isstring(lua, 1)) return lua_tostring(lua, 1);
    return ToVector<2>(lua, 1);
}

std::string ToText(lua_State* lua) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, 1, &length);
    // Built with its length, so that zero bytes inside a Lua string survive.
    return {text, length};
}

float ToSeconds(lua_State* lua, int index, float otherwise) {
    return static_cast<float>(luaL_optnumber(lua, index, otherwise));
}

int ToFinger(lua_State* lua, int index) {
    return static_cast<int>(luaL_optinteger(lua, index, Actor::kFirstFinger));
}

Key ToKey(lua_State* lua) {
    const std::string name = ToLower(ToText(lua));
    // Two spoken names come first; the rest are compared with the names of the enumeration
    // regardless of case.
    if (name == "back") return Key::Escape;
    if (name == "return") return Key::Enter;
    const auto names = NamesOf<Key>();
    for (std::size_t key = 0; key < names.size(); ++key) {
        // The position in the list serves as the key's value, so the names have to come in the
        // order of the enumeration, counted from 0.
        if (ToLower(names[key]) == name) return static_cast<Key>(key);
    }
    throw Error("There is no key \"{}\"", name);
}

void Push(lua_State* lua, const std::string& text) { lua_pushlstring(lua, text.data(), text.size()); }

template <int N>
void Push(lua_State* lua, glm::vec<N, float> vector) {
    lua_createtable(lua, N, 0);
    for (int axis = 0; axis < N; ++axis) {
        lua_pushnumber(lua, vector[axis]);
        // Takes the number off the stack again, which leaves the table on top for the next axis;
        // Lua's lists start at 1.
        lua_seti(lua, -2, axis + 1);
    }
}

void Push(lua_State* lua, const ObjectSight& object) {
    const auto set = [lua](const char* key, const auto& value) {
        Push(lua, value);
        lua_setfield(lua, -2, key);
    };
    lua_newtable(lua);
    lua_pushboolean(lua, object.active);
    lua_setfield(lua, -2, "active");
    set("position", object.position);
    set("localPosition", object.localPosition);
    set("localEulerAngles", object.localEulerAngles);
    set("localScale", object.localScale);
    // A missing screen point or text sets no field, so the script reads nil.
    if (object.screen) set("screen", *object.screen);
    if (object.text) set("text", *object.text);
}

/// A verb's result, if it has one, is what it leaves on top of the stack.
struct Verb {
    const char* name = nullptr;
    void (*act)(lua_State* lua, Actor& actor) = nullptr;
    int results = 0;
};

constexpr Verb kVerbs[] = {
    {"command", [](lua_State* lua, Actor& actor) { actor.Command(ToText(lua)); }},
    {"wait", [](lua_State* lua, Actor& actor) { actor.Wait(ToSeconds(lua, 1, 0)); }},
    {"await",
     [](lua_State* lua, Actor& actor) { Push(lua, actor.Await(ToText(lua), ToSeconds(lua, 2, 10))); }, 1},
    {"walk",
     [](lua_State* lua, Actor& actor) {
         luaL_checktype(lua, 1, LUA_TTABLE);
         const auto to = OptionalVector(lua, "to");
         const auto look = OptionalVector(lua, "look");
         // Left on top for the call below; nil there means the default of one second.
         lua_getfield(lua, 1, "seconds");
         actor.Walk(to, look, ToSeconds(lua, -1, 1));
     }},
    {"tap", [](lua_State* lua, Actor& actor) { actor.Tap(ToPlace(lua)); }},
    {"press", [](lua_State* lua, Actor& actor) { actor.Press(ToPlace(lua), ToFinger(lua, 2)); }},
    {"move", [](lua_State* lua,
                Actor& actor) { actor.Move(ToPlace(lua), ToSeconds(lua, 2, 0.3f), ToFinger(lua, 3)); }},
    {"lift", [](lua_State* lua, Actor& actor) { actor.Lift(ToFinger(lua, 1)); }},
    {"key", [](lua_State* lua, Actor& actor) { actor.HitKey(ToKey(lua)); }},
    {"write", [](lua_State* lua, Actor& actor) { actor.Write(ToText(lua)); }},
    {"find",
     [](lua_State* lua, Actor& actor) {
         const auto object = actor.desktop.player.Look(ToText(lua));
         object ? Push(lua, *object) : lua_pushnil(lua);
     },
     1},
    {"project",
     [](lua_State* lua, Actor& actor) { Push(lua, actor.desktop.player.Project(ToVector<3>(lua, 1))); }, 1},
    {"cameraFrame",
     [](lua_State* lua, Actor& actor) { lua_pushinteger(lua, actor.desktop.player.CameraPicture()); }, 1},
    {"screenshot", [](lua_State* lua, Actor& actor) { actor.Screenshot(ToText(lua)); }},
};

int CallVerb(lua_State* lua) {
    auto& context = *static_cast<Context*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const Verb& verb = kVerbs[lua_tointeger(lua, lua_upvalueindex(2))];
    try {
        // A script may catch the error of a quit with pcall and carry on. Each further verb then
        // fails here before it can run another frame.
        if (context.quit) throw Quit(*context.quit);
        verb.act(lua, context.actor);
        return verb.results;
    } catch (const Quit& quit) {
        context.quit = quit;
        return luaL_error(lua, "%s: the player has quit", verb.name);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s: %s", verb.name, error.what());
    }
}

int AddTraceback(lua_State* lua) {
    // Runs as the message handler, while the failed calls are still on the stack. The conversion
    // copes with error values that are not strings, and level 1 leaves this function out of the
    // trace.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

void IntroduceFile(lua_State* lua, const std::string& file) {
    lua_newtable(lua);
    Push(lua, file);
    lua_seti(lua, -2, 0);
    lua_setglobal(lua, "arg");

    lua_getglobal(lua, "package");
    const std::string folder = FolderOf(file);
    // Pushed before the old path, so the script's own folder is searched first: "shows/a.lua" puts
    // "shows/?.lua;" in front, and "a.lua" puts "./?.lua;".
    Push(lua, (folder.empty() ? "." : folder) + "/?.lua;");
    lua_getfield(lua, -2, "path");
    lua_concat(lua, 2);
    lua_setfield(lua, -2, "path");
    lua_pop(lua, 1);
}

}  // namespace

void RunWalkthrough(Actor& actor, const std::string& file) {
    // Declared before the state and so destroyed after it: the closures hold its bare address.
    Context context{actor};
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    IntroduceFile(lua, file);
    for (const Verb& verb : kVerbs) {
        lua_pushlightuserdata(lua, &context);
        // The index into the table is the second upvalue, by which the shared caller finds its
        // verb.
        lua_pushinteger(lua, &verb - kVerbs);
        lua_pushcclosure(lua, CallVerb, 2);
        lua_setglobal(lua, verb.name);
    }

    // Has to land at index 1, which the protected call names as its handler; everything before it
    // leaves the stack empty.
    lua_pushcfunction(lua, AddTraceback);
    // Read as the player reads its files, so that no pipe can keep the run waiting.
    const Bytes text = ReadFile(file);
    // The "@" tells Lua that the chunk's name is a file, so messages give file and line.
    const std::string chunk = "@" + file;
    const bool passed = luaL_loadbuffer(lua, reinterpret_cast<const char*>(text.data()), text.size(),
                                        chunk.c_str()) == LUA_OK &&
                        lua_pcall(lua, 0, 0, 1) == LUA_OK;
    // Comes before the check for failure: a quit is no error, and a script that caught it may even
    // have passed.
    if (context.quit) throw Quit(*context.quit);
    if (!passed) throw Error("{}", lua_tostring(lua, -1));
}

}  // namespace arshow
