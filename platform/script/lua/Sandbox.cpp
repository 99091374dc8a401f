/*
 * Builds the environment that scripts run in. OpenSandbox opens the chosen libraries, wraps the
 * string functions that can work long inside one native call, and then runs a Lua prelude that
 * removes or replaces further functions. The guards estimate or charge the work beforehand and
 * hand over to the library through Proceed, which refuses once a bound is broken. The prelude has
 * to come after the libraries, because it keeps their originals in locals before it overwrites the
 * globals.
 */
#include "script/lua/Sandbox.h"

#include <algorithm>

#include "core/Luck.h"
#include "script/lua/Interpreter.h"
#include "script/lua/Patterns.h"

namespace arshow::lua {
namespace {

/// About a second's work.
constexpr double kMaxPatternSteps = 2e8;

// Runs once per state, with the broken-bound check and the random seed as arguments. Loading is
// fixed to mode "t", which refuses precompiled chunks. The loops of move are Lua code, so the hook
// counts them; it copies backwards when the target lies higher, so that overlapping ranges
// survive. Inserting at 2 in a list of three writes slot 4, then slot 3, and then puts the value
// in slot 2. Removing at 1 shifts slots 2 and 3 down and clears slot 3. Sorting gets a Lua
// comparison by default, so each comparison passes the hook.
constexpr std::string_view kPrelude = R"lua(
local isBroken, seed = ...
local error, rawget, select, type, tointeger = error, rawget, select, type, math.tointeger
local load, setmetatable, xpcall = load, setmetatable, xpcall
local create, resume, insert, sort = coroutine.create, coroutine.resume, table.insert, table.sort

math.randomseed(seed)
dofile, loadfile, collectgarbage, warn, string.dump = nil

function _G.load(chunk, name, _, ...) return load(chunk, name, "t", ...) end

-- Lua switches the hook off in a finalizer, in the message handler of an error that the hook has raised, and
-- in closing a coroutine that such an error has ended.

function _G.setmetatable(object, meta)
    if type(meta) == "table" and rawget(meta, "__gc") ~= nil then error("__gc is not available", 2) end
    return setmetatable(object, meta)
end

function _G.xpcall(body, handler, ...)
    return xpcall(body, function(failure)
        if isBroken() then return failure end
        return handler(failure)
    end, ...)
end

local function passOn(succeeded, ...)
    if not succeeded then error(..., 0) end
    return ...
end

function coroutine.wrap(body)
    local thread = create(body)
    return function(...) return passOn(resume(thread, ...)) end
end

coroutine.close = nil

-- The library's own loops over a range are not counted, and a length can be made up.

local function move(from, first, last, at, to)
    to = to or from
    local start, stop, step = 0, last - first, 1
    if at > first then start, stop, step = stop, start, -1 end
    for offset = start, stop, step do to[at + offset] = from[first + offset] end
    return to
end

table.move = move

function table.insert(list, ...)
    if select("#", ...) ~= 2 then return insert(list, ...) end
    local size, at, value = #list, ...
    if not tointeger(at) or at < 1 or at > size + 1 then error("position out of bounds", 2) end
    move(list, at, size, at + 1)[at] = value
end

function table.remove(list, at)
    local size = #list
    at = at or size
    if at ~= size and (not tointeger(at) or at < 1 or at > size + 1) then error("position out of bounds", 2) end
    local value = list[at]
    move(list, at + 1, size, at)[at < size and size or at] = nil
    return value
end

local function less(a, b) return a < b end
function table.sort(list, before) return sort(list, before or less) end
)lua";

// Raises a Lua error for anything but a string or a number. The view points into Lua's own string,
// so it holds only while that value stays on the stack.
std::string_view TextAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

/// Goes on in the library's own function, unless a bound has been broken.
int Proceed(lua_State* lua) {
    // A guard that has just broken a bound has only noted the reason, so it must be raised here,
    // before the native function starts. The original is upvalue 1 and runs on the same stack, so
    // arguments and results need no copying.
    if (const char* reason = Interpreter::Of(lua).meter.Broken()) return luaL_error(lua, "%s", reason);
    return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

// A count of 20 million for an empty text exceeds the allowance at once, so Proceed raises the
// error before the loop starts. Negative counts are charged as zero, since they would otherwise
// give allowance back.
int Repeat(lua_State* lua) {
    // Repeating an empty text takes time and no memory.
    if (TextAt(lua, 1).empty()) Interpreter::Of(lua).meter.Spend(std::max(0.0, luaL_checknumber(lua, 2)));
    return Proceed(lua);
}

/// A search cannot be stopped once it runs, so it is judged beforehand.
template <Search search>
int Match(lua_State* lua) {
    // For "a*b" on 1,000 characters the estimate is 1.375 * 1001 * 1002 / 2, about 690,000 steps,
    // which passes. On 100,000 characters it is about 6.9e9, which is refused.
    if (WorstSteps(TextAt(lua, 1).size(), TextAt(lua, 2), search) > kMaxPatternSteps)
        Interpreter::Of(lua).meter.Break("the pattern could take too long on a text of this length");
    return Proceed(lua);
}

// A true fourth argument asks for a plain search, in which repetition signs are ordinary
// characters and do not raise the estimate. The starting position is ignored, so the whole text is
// counted.
int Find(lua_State* lua) {
    return lua_toboolean(lua, 4) ? Match<Search::Plain>(lua) : Match<Search::Anchorable>(lua);
}

}  // namespace

// Errors in here are raised as Lua errors, so it has to run inside a protected call such as
// Interpreter::Protect.
void OpenSandbox(lua_State* lua) {
    // The string library must stay last: each library is left on the stack, and the guards below
    // are put into the one on top.
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                  {LUA_TABLIBNAME, luaopen_table}, {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_STRLIBNAME, luaopen_string}};
    for (const auto& [name, open] : libraries) luaL_requiref(lua, name, open, true);

    const luaL_Reg guards[] = {{"rep", Repeat},
                               {"find", Find},
                               {"match", Match<Search::Anchorable>},
                               {"gsub", Match<Search::Anchorable>},
                               {"gmatch", Match<Search::Everywhere>}};
    // Each round takes the original off the stack as the guard's upvalue and leaves the string
    // table on top again. Methods called on a string, as in text:rep(n), look in this same table
    // and so meet the guards too.
    for (const auto& [name, guard] : guards) {
        lua_getfield(lua, -1, name);
        lua_pushcclosure(lua, guard, 1);
        lua_setfield(lua, -2, name);
    }
    lua_settop(lua, 0);

    // The chunk's name is a view of a literal, so it ends in NUL.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if (luaL_loadbuffer(lua, kPrelude.data(), kPrelude.size(), kSandboxChunk.data()) != LUA_OK)
        lua_error(lua);
    // Asks the interpreter of the calling thread, so the answer is also right inside a coroutine.
    lua_pushcfunction(lua, [](lua_State* caller) {
        lua_pushboolean(caller, Interpreter::Of(caller).meter.Broken() != nullptr);
        return 1;
    });
    lua_pushinteger(lua, Luck::Get().Seed());
    lua_call(lua, 2, 0);
}

}  // namespace arshow::lua
