/*
 * Carries values between Lua's stack and the player's Value type. Push adds one Lua value,
 * building tables recursively for lists and maps; Read goes the other way through a Reader that
 * lasts for one conversion and limits its size and depth. What has no Lua counterpart travels in a
 * userdata box that holds a Value. The registry keeps the known boxes of objects, and the
 * functions and tables that have left the script as handles. Read fails with C++ exceptions as
 * well as Lua errors, so functions that Lua calls need Translated around it.
 */
#include "script/lua/Values.h"

#include <cmath>

#include "core/Error.h"
#include "script/Script.h"
#include "script/lua/Interpreter.h"

namespace arshow::lua {
namespace {

/// What a script hands over is kept outside its own memory.
constexpr std::size_t kMaxBytes = 32 << 10;
// This also stops the copying of a table that contains itself.
constexpr int kMaxDepth = 8;
// Enough for one level of nesting; Push and Reader::Read ask again at each level they enter.
constexpr int kStackNeeded = 6;

// The box gets a valid empty Value and its metatable before the copy, so it is already a proper
// box if the copying throws.
void PushBox(lua_State* lua, const Value& value) {
    auto* box = new (lua_newuserdatauv(lua, sizeof(Value), 0)) Value;
    luaL_setmetatable(lua, kBoxType);
    *box = value;
}

/// One object is always the same box, so that it can be a table's key.
void PushObject(lua_State* lua, const Ref<Object>& object) {
    if (!object) return lua_pushnil(lua);
    lua_getfield(lua, LUA_REGISTRYINDEX, kKnownObjects);
    lua_rawgetp(lua, -1, object.Get());
    const Value* known = Boxed(lua, -1);
    // The key is only an address, which a later object may have taken over, so the box found must
    // also refer to this very object.
    if (!known || std::get<Ref<Object>>(*known) != object) {
        lua_pop(lua, 1);
        PushBox(lua, object);
        lua_pushvalue(lua, -1);
        lua_rawsetp(lua, -3, object.Get());
    }
    // Drops the table of known objects from beneath the box, so that just one value is added.
    lua_remove(lua, -2);
}

// A function or table that comes home is fetched from its registry slot, so the script gets back
// the very same one. A handle from another interpreter is boxed, because its slot means nothing in
// this registry.
void PushResource(lua_State* lua, const Shared<Resource>& resource) {
    const auto handle = resource.As<ScriptHandle>();
    if (handle && handle->interpreter.lock().get() == &Interpreter::Of(lua)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, handle->slot);
    } else {
        PushBox(lua, resource);
    }
}

/// A whole number goes as an integer, so that a count prints as "3".
void PushNumber(lua_State* lua, double number) {
    // 3.0 becomes the integer 3, while 2.5 and 1e9 stay floats. Infinity and NaN fail the first
    // test, so they never reach the cast.
    if (std::abs(number) < 1e9 && number == std::floor(number))
        return lua_pushinteger(lua, lua_Integer(number));
    lua_pushnumber(lua, number);
}

// One infinite or NaN component spoils the whole sum or dot product, so a single test covers them
// all. A vector whose squares overflow is refused too. Lists and maps pass, as their elements have
// each been through Read.
bool IsFinite(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, double>) return std::isfinite(held);
            if constexpr (std::same_as<T, Color>) return std::isfinite(held.r + held.g + held.b + held.a);
            if constexpr (requires { held.x; }) return std::isfinite(glm::dot(held, held));
            return true;
        },
        static_cast<const Value::variant&>(value));
}

// The byte count runs on through nested tables, so the limit holds for the whole value and not for
// each part.
class Reader {
public:
    Reader(lua_State* lua, Tables tables) : lua(lua), tables(tables) {}

    Value Read(int index, int depth = 0) {
        // Even a nil or a boolean costs the size of a Value, which bounds tables of many tiny
        // entries.
        Spend(sizeof(Value));
        luaL_checkstack(lua, kStackNeeded, nullptr);
        // Copy pushes keys and values while it works, which would shift a relative index.
        Value value = Convert(lua_absindex(lua, index), depth);
        if (!IsFinite(value)) throw Error("a number is not finite");
        const auto* object = std::get_if<Ref<Object>>(&value);
        if (object && !*object) throw Error("the object has been destroyed");
        return value;
    }

private:
    Value Convert(int index, int depth) {
        switch (lua_type(lua, index)) {
            case LUA_TNIL:
            case LUA_TNONE:
                return {};
            case LUA_TBOOLEAN:
                return lua_toboolean(lua, index) != 0;
            case LUA_TNUMBER:
                return lua_tonumber(lua, index);
            case LUA_TSTRING:
                return Text(index);
            case LUA_TFUNCTION:
                return Handle<ScriptFunction>(index);
            case LUA_TTABLE:
                return tables == Tables::AsHandles ? Handle<ScriptTable>(index) : Copy(index, depth);
        }
        // Userdata leaves the switch and arrives here; a box yields a copy of its value, and
        // anything else, such as a coroutine, is refused.
        if (const Value* boxed = Boxed(lua, index)) return *boxed;
        throw Error("a {} cannot leave its script", luaL_typename(lua, index));
    }

    std::string Text(int index) {
        // Charged before the copy is made, so an oversized text is never duplicated.
        Spend(lua_rawlen(lua, index));
        return {lua_tostring(lua, index), lua_rawlen(lua, index)};
    }

    template <class T>
    Value Handle(int index) {
        Interpreter& home = Interpreter::Of(lua);
        // Comes before the registry slot is taken, so that a refusal leaves nothing behind there.
        home.meter.ExpectRoom(1);
        lua_pushvalue(lua, index);
        // The handle holds its interpreter weakly and does not keep it alive. luaL_ref takes the
        // pushed copy off the stack.
        const auto handle = std::make_shared<T>(home.weak_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX));
        // A weak pointer, so that being counted does not prolong the handle's life.
        home.meter.Count([weak = std::weak_ptr(handle)] { return !weak.expired(); });
        return Shared<Resource>(handle);
    }

    /// A map of its named entries if it has any, and else a list.
    Value Copy(int table, int depth) {
        // The outermost table has depth 0, so eight levels are accepted and a ninth is refused.
        if (depth == kMaxDepth) throw Error("the table is nested too deeply");
        ValueMap map;
        for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) {
            // Only string keys are read: {10, 20, name = "x"} yields a map with just "name".
            // Testing the type first also matters because turning a number key into text in place
            // would confuse lua_next.
            if (lua_type(lua, -2) == LUA_TSTRING) map.emplace(Text(-2), Read(-1, depth + 1));
        }
        if (!map.empty()) return map;

        ValueList list;
        // The list ends at the first nil, so {1, nil, 3} yields one element, and an empty table
        // yields an empty list. Raw access runs no metamethods of the script.
        for (lua_Integer place = 1; lua_rawgeti(lua, table, place) != LUA_TNIL; ++place, lua_pop(lua, 1)) {
            list.push_back(Read(-1, depth + 1));
        }
        // The nil that ended the loop is still on the stack.
        lua_pop(lua, 1);
        return list;
    }

    void Spend(std::size_t more) {
        bytes += more;
        if (bytes > kMaxBytes) throw Error("the value is too large");
    }

    lua_State* lua;
    Tables tables;
    std::size_t bytes = 0;
};

}  // namespace

// Every branch leaves exactly one value on the stack, which the loops below rely on when they
// store each element in the table beneath it.
void Push(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, kStackNeeded, nullptr);
    if (std::holds_alternative<std::monostate>(value)) return lua_pushnil(lua);
    if (const auto* flag = std::get_if<bool>(&value)) return lua_pushboolean(lua, *flag);
    if (const auto* number = std::get_if<double>(&value)) return PushNumber(lua, *number);
    if (const auto* object = std::get_if<Ref<Object>>(&value)) return PushObject(lua, *object);
    if (const auto* resource = std::get_if<Shared<Resource>>(&value)) return PushResource(lua, *resource);

    if (const auto* text = std::get_if<std::string>(&value)) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (const auto* list = std::get_if<ValueList>(&value)) {
        lua_newtable(lua);
        for (lua_Integer place = 0; const Value& element : *list) {
            Push(lua, element);
            lua_rawseti(lua, -2, ++place);
        }
    } else if (const auto* map = std::get_if<ValueMap>(&value)) {
        lua_newtable(lua);
        for (const auto& [key, member] : *map) {
            Push(lua, member);
            lua_setfield(lua, -2, key.c_str());
        }
    } else {
        PushBox(lua, value);
    }
}

Value Read(lua_State* lua, int index, Tables tables) { return Reader(lua, tables).Read(index); }

// The pointer leads into the userdata itself, so writing through it changes the box, and it is
// valid only while Lua keeps that box.
Value* Boxed(lua_State* lua, int index) { return static_cast<Value*>(luaL_testudata(lua, index, kBoxType)); }

}  // namespace arshow::lua
