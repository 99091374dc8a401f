#include "script/lua/Interpreter.h"

#include <cstdlib>
#include <utility>

#include "core/Error.h"
#include "script/Scripts.h"
#include "script/lua/Sandbox.h"

namespace arshow::lua {
namespace {

constexpr int kHookEvery = 100;
constexpr std::size_t kMaxReports = 20;
constexpr std::size_t kMaxMessageLength = 1000;

/// The chunk and the line of a thread's innermost call that is a script's own; no line when there is none.
struct Place {
    explicit Place(lua_State* thread) {
        lua_Debug call;
        for (int level = 0; line <= 0 && lua_getstack(thread, level, &call); ++level) {
            lua_getinfo(thread, "Sl", &call);
            if (call.currentline <= 0 || call.source == kSandboxChunk) continue;
            chunk = call.short_src;
            line = call.currentline;
        }
    }

    std::string Text() const { return line > 0 ? fmt::format("{}:{}", chunk, line) : ""; }

    std::string chunk;
    int line = 0;
};

}  // namespace

Interpreter::Interpreter() : meter(Scripts::Get().Meter()) {
    const Meter::Scope scope(meter, *this);
    // Within the scope, which the allocator needs.
    state = lua_newstate(Allocate, this);  // NOLINT(cppcoreguidelines-prefer-member-initializer)
    if (!state) throw Error("Scripts have left no memory for another one");
    *static_cast<Interpreter**>(lua_getextraspace(state)) = this;
    // Every thread inherits the hook. It also fires when pcall or a coroutine returns, so a broken bound is
    // raised again outside whatever has caught it.
    lua_sethook(state, Hook, LUA_MASKCOUNT | LUA_MASKCALL | LUA_MASKRET, kHookEvery);
}

Interpreter::~Interpreter() {
    for (Tween& tween : tweens) tween.Kill();
    lua_close(state);
}

void* Interpreter::Allocate(void* self, void* block, std::size_t from, std::size_t to) {
    auto& interpreter = *static_cast<Interpreter*>(self);
    if (!interpreter.meter.Resize(interpreter.memoryUsed, block ? from : 0, to)) return nullptr;
    // Lua's allocator is defined in terms of realloc and free.
    if (to > 0) return std::realloc(block, to);  // NOLINT(cppcoreguidelines-no-malloc)
    std::free(block);                            // NOLINT(cppcoreguidelines-no-malloc)
    return nullptr;
}

void Interpreter::Hook(lua_State* lua, lua_Debug* event) {
    Interpreter& self = Of(lua);
    self.meter.Spend(event->event == LUA_HOOKCOUNT ? kHookEvery : 1);
    self.meter.Watch();
    if (!self.meter.Broken()) return;
    if (self.meter.brokenAt.empty()) self.meter.brokenAt = Place(lua).Text();
    lua_pushstring(lua, self.meter.Broken());
    lua_error(lua);
}

Outcome Interpreter::Protect(const Steps& steps) {
    const Meter::Scope scope(meter, *this);
    if (meter.Broken()) return Outcome::Failed;

    lua_pushcfunction(state, [](lua_State* lua) {
        const auto& given = *static_cast<const Steps*>(lua_touserdata(lua, 1));
        lua_settop(lua, 0);
        return Translated(lua, [&] {
            given(lua);
            return 0;
        });
    });
    // Lua holds a plain pointer; the hook reads the steps back as const.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    lua_pushlightuserdata(state, const_cast<Steps*>(&steps));
    // The hook fails a call that has broken a bound, at the latest as it returns.
    if (lua_pcall(state, 1, 0, 0) == LUA_OK) return Outcome::Done;

    const std::string failure = Failure(state);
    lua_pop(state, 1);
    // A broken bound ends all the calls under way, and is one error.
    if (!meter.Broken() || scope.IsOutermost()) Report(failure);
    if (!meter.Broken()) return Outcome::Failed;
    lua_gc(state, LUA_GCCOLLECT);
    return Outcome::BrokeBound;
}

Outcome Interpreter::Call(const Steps& push) {
    return Protect([&](lua_State* lua) {
        push(lua);
        Resume(lua);
    });
}

// A call gets a thread of its own, because a thread that has failed keeps its stack. That gives a line to the
// errors that bring none, lack of memory among them.
void Interpreter::Resume(lua_State* lua) {
    const int values = lua_gettop(lua);
    lua_State* thread = lua_newthread(lua);
    lua_insert(lua, 1);
    if (!lua_checkstack(thread, values)) throw Error("too many arguments");
    lua_xmove(lua, thread, values);

    int results = 0;
    const int status = lua_resume(thread, lua, values - 1, &results);
    if (status == LUA_OK) return;
    if (meter.Broken()) {
        if (meter.brokenAt.empty()) meter.brokenAt = Place(thread).Text();
    } else if (status == LUA_YIELD) {
        Report(Place(thread).Text() + ": attempt to yield from outside a coroutine");
    } else {
        Report(Failure(thread));
    }
    // After a broken bound the thread's hook may be off, so its pending variables stay unclosed.
    if (!meter.Broken()) lua_resetthread(thread);
}

std::string Interpreter::Failure(lua_State* thread) const {
    if (meter.Broken())
        return fmt::format("{}: {}", meter.brokenAt.empty() ? chunkName : meter.brokenAt, meter.Broken());

    // Asking an error object for its text would run more of the script.
    std::string message = lua_type(thread, -1) == LUA_TSTRING
                              ? lua_tostring(thread, -1)
                              : fmt::format("the error is a {} value", luaL_typename(thread, -1));
    const Place place(thread);
    if (message.starts_with((place.line > 0 ? place.chunk : chunkName) + ':')) return message;
    return fmt::format("{}: {}", place.line > 0 ? place.Text() : chunkName, message);
}

void Interpreter::Report(const std::string& message) {
    const std::string shortened = message.substr(0, kMaxMessageLength);
    if (reported.size() >= kMaxReports || !reported.insert(shortened).second) return;
    Log(LogKind::Exception, shortened);
    if (reported.size() == kMaxReports) LogWarning("{}: further errors are not reported", chunkName);
}

void Interpreter::Keep(const Tween& tween) {
    if (tweens.size() == tweens.capacity())
        std::erase_if(tweens, [](const Tween& one) { return !one.IsActive(); });
    tweens.push_back(tween);
}

}  // namespace arshow::lua
