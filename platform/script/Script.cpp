/*
 * Connects C++ to values that live in a Lua interpreter. A handle holds a weak pointer and a
 * registry slot; each use locks the pointer, does nothing if the interpreter has ended, and
 * otherwise fetches the value from its slot inside Protect() or Call(). The lock also keeps the
 * interpreter alive until that use is over.
 */
#include "script/Script.h"

#include "script/lua/Interpreter.h"
#include "script/lua/Sandbox.h"
#include "script/lua/Values.h"

namespace arshow {

ScriptHandle::~ScriptHandle() {
    if (const auto home = interpreter.lock()) home->Release(slot);
}

void ScriptFunction::Call(const ValueList& arguments) {
    const auto home = interpreter.lock();
    if (!home || brokeBound) return;
    const auto outcome = home->Call([&](lua_State* lua) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
        for (const Value& argument : arguments) lua::Push(lua, argument);
    });
    // Only a broken bound bars the function; after an ordinary error it can be called again.
    if (outcome == lua::Outcome::BrokeBound) brokeBound = true;
}

Action ActionOf(Shared<ScriptFunction> function) {
    if (!function) return {};
    // The call holds a handle of its own, because a hook may replace itself.
    return [function = std::move(function)] { Shared<ScriptFunction>(function)->Call(); };
}

Value ScriptTable::Get(const std::string& key) const {
    Value value;
    if (const auto home = interpreter.lock()) {
        home->Protect([&](lua_State* lua) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
            lua::Push(lua, key);
            // A raw read passes over the metatable, so for the environment a global that the
            // script has not set itself is not found.
            lua_rawget(lua, -2);
            value = lua::Read(lua, -1, lua::Tables::AsHandles);
        });
    }
    return value;
}

void ScriptTable::Set(const std::string& key, const Value& value) const {
    const auto home = interpreter.lock();
    if (!home) return;
    home->Protect([&](lua_State* lua) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
        lua::Push(lua, key);
        lua::Push(lua, value);
        lua_rawset(lua, -3);
    });
}

Action ScriptTable::Function(const std::string& key) const {
    // The action is tied to the function found now; a later change of the entry does not affect
    // it.
    const Value value = Get(key);
    const auto* held = std::get_if<Shared<Resource>>(&value);
    return held ? ActionOf(held->As<ScriptFunction>()) : Action();
}

void ScriptTable::Run(std::string_view source, const std::string& chunkName) const {
    const auto home = interpreter.lock();
    if (!home) return;
    home->chunkName = chunkName;
    home->Call([&](lua_State* lua) {
        const std::string label = '=' + chunkName;
        // The "=" makes Lua show the name unchanged in messages, and "t" refuses precompiled
        // chunks.
        if (luaL_loadbufferx(lua, source.data(), source.size(), label.c_str(), "t") != LUA_OK) lua_error(lua);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
        // The first upvalue of a loaded chunk is its _ENV, so the globals of the text are read
        // from and written to this table. The chunk stays on the stack for Call() to run.
        lua_setupvalue(lua, -2, 1);
    });
}

Script::Script() : interpreter(std::make_shared<lua::Interpreter>()) {
    interpreter->Protect([this](lua_State* lua) {
        lua::OpenSandbox(lua);
        lua::OpenClasses(lua);
        // The first table is the environment, the second its metatable. Reads fall back to the
        // globals through "__index", while assignments stay in the environment and leave the
        // globals as they are.
        lua_newtable(lua);
        lua_newtable(lua);
        lua_pushglobaltable(lua);
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, -2);
        environment = Make<ScriptTable>(interpreter, luaL_ref(lua, LUA_REGISTRYINDEX));
    });
    // The failure has been reported; what is left is a script that does nothing.
    if (!environment) environment = Make<ScriptTable>(std::weak_ptr<lua::Interpreter>(), LUA_NOREF);
}

}  // namespace arshow
