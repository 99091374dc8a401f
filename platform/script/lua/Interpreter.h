#pragma once

#include <lua.hpp>
#include <set>

#include "animation/Tween.h"
#include "script/lua/Meter.h"

namespace arshow::lua {

enum class Outcome { Done, Failed, BrokeBound };

/// A Lua state, and the only two ways into it. No Lua error gets past them into the player's code.
class Interpreter final : public Object, public std::enable_shared_from_this<Interpreter> {
public:
    using Steps = std::function<void(lua_State* lua)>;

    Interpreter();
    ~Interpreter() override;

    static Interpreter& Of(lua_State* lua) { return **static_cast<Interpreter**>(lua_getextraspace(lua)); }

    /// Takes steps that run none of a script's code, on an empty stack.
    Outcome Protect(const Steps& steps);
    /// Calls the function that `push` puts on an empty stack, with the values above it.
    Outcome Call(const Steps& push);
    /// Frees a place in the registry.
    void Release(int slot) { luaL_unref(state, LUA_REGISTRYINDEX, slot); }

    /// Logs an error, unless it has been logged before or the script has had its share.
    void Report(const std::string& message);
    /// Has a tween end with the script.
    void Keep(const Tween& tween);

    Meter& meter;
    /// For the errors that have no line.
    std::string chunkName = "script";

private:
    static void* Allocate(void* self, void* block, std::size_t from, std::size_t to);
    static void Hook(lua_State* lua, lua_Debug* event);
    void Resume(lua_State* lua);
    /// The error on top of a thread's stack, with the place at which the thread stands.
    std::string Failure(lua_State* thread) const;

    std::size_t memoryUsed = 0;
    lua_State* state = nullptr;
    std::set<std::string> reported;
    std::vector<Tween> tweens;
};

/// Runs the body of a function that Lua calls. Lua would swallow a C++ exception, so it becomes a Lua error.
template <class Body>
int Translated(lua_State* lua, Body body) {
    try {
        return body();
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

}  // namespace arshow::lua
