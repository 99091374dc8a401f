// The metatable of boxed values, which leads to the members that Scripts lists.
#include "core/Error.h"
#include "script/Conversions.h"
#include "script/lua/Interpreter.h"
#include "script/lua/Values.h"

namespace arshow::lua {
namespace {

/// In instructions.
constexpr double kCostOfCall = 20;
// Far above the cost of a call, as each print writes a line to the log.
constexpr double kCostOfPrint = 10'000;
constexpr int kMaxArguments = 16;
constexpr std::size_t kMaxPrinted = 1000;

// Names a value for print and for error messages. It has to cope with destroyed objects, as an
// error may be about one.
std::string Describe(const Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, Ref<Object>>) {
                if (const auto object = held.template As<SceneObject>()) return object->name;
                const auto component = held.template As<Component>();
                if (!component) return held ? "an object" : "a destroyed object";
                const Component& part = *component;
                return fmt::format("{} of {}", TypeName(typeid(part)), part.Name());
            } else if constexpr (std::same_as<T, Shared<Resource>>) {
                const Resource& resource = *held;
                return resource.name.empty() ? TypeName(typeid(resource)) : resource.name;
            } else if constexpr (std::same_as<T, Color>) {
                return fmt::format("({}, {}, {}, {})", held.r, held.g, held.b, held.a);
            } else if constexpr (requires { held.w; }) {
                // The order of these branches matters: a Vector4 also has z and y, so testing for
                // fewer axes first would cut it short. Quaternions land here as well.
                return fmt::format("({}, {}, {}, {})", held.x, held.y, held.z, held.w);
            } else if constexpr (requires { held.z; }) {
                return fmt::format("({}, {}, {})", held.x, held.y, held.z);
            } else if constexpr (requires { held.y; }) {
                return fmt::format("({}, {})", held.x, held.y);
            } else {
                return "a value";
            }
        },
        static_cast<const Value::variant&>(value));
}

ValueList Arguments(lua_State* lua, int first) {
    // Counts the whole stack, whatever `first` is, so in a method call the object is one of the 16
    // and leaves room for 15 more.
    if (lua_gettop(lua) > kMaxArguments) throw Error("too many arguments");
    ValueList arguments;
    for (int index = first; index <= lua_gettop(lua); ++index) arguments.push_back(Read(lua, index));
    return arguments;
}

const ScriptMember& MemberOf(const Value& object, std::string_view name) {
    const ScriptMember* member = Scripts::Get().FindMember(object, name);
    if (!member) throw Error("{} has no member \"{}\"", Describe(object), name);
    return *member;
}

int Invoke(lua_State* lua, const ScriptMember& member, const ScriptBody& body, std::span<Value> arguments) {
    // Outside the try, so an error about spending is not put down to the member.
    Interpreter::Of(lua).meter.Spend(kCostOfCall);
    try {
        Push(lua, body(arguments));
        return 1;
    } catch (const Error& error) {
        // Puts the member's name in front, as in "SetParent: ...". A member that fails inside
        // another's call gathers both names, the outer one first.
        throw Error("{}: {}", member.name, error.what());
    }
}

int CallMethod(lua_State* lua) {
    // Index() put this pointer in the closure. It stays good when members are added later, as a
    // multimap does not move its entries.
    const auto& member = *static_cast<const ScriptMember*>(lua_touserdata(lua, lua_upvalueindex(1)));
    ValueList arguments = Arguments(lua, 1);
    return Invoke(lua, member, member.call, arguments);
}

template <lua_CFunction function>
int Entry(lua_State* lua) {
    // The functions wrapped here report failure by throwing Error, which must not pass through
    // Lua's own C frames, so Translated() stands between.
    return Translated(lua, [lua] { return function(lua); });
}

/// A box may be read although its numbers could not be handed over.
Value Subject(lua_State* lua) {
    const Value& boxed = *Boxed(lua, 1);
    return std::holds_alternative<Ref<Object>>(boxed) ? Read(lua, 1) : boxed;
}

int Index(lua_State* lua) {
    const std::string_view name = luaL_checkstring(lua, 2);
    // Answered from the box, ahead of Subject(), so that a script can ask it of an object that has
    // been destroyed.
    if (const auto* object = std::get_if<Ref<Object>>(Boxed(lua, 1)); object && name == "exists") {
        lua_pushboolean(lua, object->Lives());
        return 1;
    }
    Value subject = Subject(lua);
    // For a table each name is a key, so its contents can never be confused with members.
    if (const auto* table = scripting::Find<ScriptTable>(subject)) {
        Push(lua, table->Get(std::string(name)));
        return 1;
    }
    const ScriptMember& member = MemberOf(subject, name);
    // A property is read at once. Anything else becomes a closure over the member, which Lua calls
    // next with the object as first argument, as in `object:Destroy()`.
    if (member.get) return Invoke(lua, member, member.get, {&subject, 1});
    // Lua holds a plain pointer; CallMethod reads the member back as const.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    lua_pushlightuserdata(lua, const_cast<ScriptMember*>(&member));
    lua_pushcclosure(lua, Entry<CallMethod>, 1);
    return 1;
}

int Assign(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 2);
    Value subject = Subject(lua);
    if (const auto* table = scripting::Find<ScriptTable>(subject)) {
        table->Set(name, Read(lua, 3));
        return 0;
    }
    const ScriptMember& member = MemberOf(subject, name);
    if (!member.set) throw Error("\"{}\" cannot be set", name);
    // The setter works on a copy, which is stored in the box afterwards. For `v.x = 5` on (1, 2,
    // 3) it turns the copy into (5, 2, 3), and then the box takes it. If the setter throws, the
    // box keeps its old value.
    Value arguments[] = {subject, Read(lua, 3, member.takesTable ? Tables::AsHandles : Tables::AsCopies)};
    Invoke(lua, member, member.set, arguments);
    *Boxed(lua, 1) = arguments[0];
    return 0;
}

/// Calls a class's constructor, or a function of another script.
int CallBox(lua_State* lua) {
    Value subject = Subject(lua);
    // Starts at 2 to leave out the called box itself, so a constructor sees only what stands in
    // the parentheses.
    ValueList arguments = Arguments(lua, 2);
    if (auto* function = scripting::Find<ScriptFunction>(subject)) {
        // A function of another script gives nothing back; the call yields no value.
        function->Call(arguments);
        return 0;
    }
    const ScriptMember& constructor = MemberOf(subject, "__call");
    return Invoke(lua, constructor, constructor.call, arguments);
}

int Operate(lua_State* lua) {
    const std::string_view name = lua_tostring(lua, lua_upvalueindex(1));
    // For `__unm` Lua passes the one operand twice, so there are two entries here as well.
    ValueList operands = Arguments(lua, 1);
    // `2 * v` arrives as (2, v) and is turned round, as the member belongs to the vector. Other
    // operators keep their order, so `2 / v` ends in the error that a value has no member "__div".
    if (name == "__mul" && !Boxed(lua, 1)) std::swap(operands[0], operands[1]);
    const ScriptMember& member = MemberOf(operands[0], name);
    return Invoke(lua, member, member.call, operands);
}

int Equal(lua_State* lua) {
    const auto equal = []<class A, class B>(const A& a, const B& b) {
        // Values of different types are never equal, and neither are lists or maps, which are left
        // out of the comparison.
        if constexpr (std::same_as<A, B> && !std::same_as<A, ValueList> && !std::same_as<A, ValueMap>)
            return a == b;
        return false;
    };
    const Value::variant* a = Boxed(lua, 1);
    const Value::variant* b = Boxed(lua, 2);
    // An object has one box, and Lua asks only about two different ones.
    lua_pushboolean(lua, a && b && !std::holds_alternative<Ref<Object>>(*a) && std::visit(equal, *a, *b));
    return 1;
}

int ToText(lua_State* lua) {
    Push(lua, Describe(*Boxed(lua, 1)));
    return 1;
}

/// A weak table can still give a box out after this, so it is only emptied.
int Collect(lua_State* lua) {
    *static_cast<Value*>(lua_touserdata(lua, 1)) = {};
    return 0;
}

int Print(lua_State* lua) {
    Interpreter::Of(lua).meter.Spend(kCostOfPrint);
    std::string line;
    // An argument is added only while the line is below 1000 bytes, and is cut to 1000 itself, so
    // a line ends at 2000 at most: 999, a tab and 1000.
    for (int index = 1, count = lua_gettop(lua); index <= count && line.size() < kMaxPrinted; ++index) {
        if (index > 1) line += '\t';
        line += std::string_view(luaL_tolstring(lua, index, nullptr)).substr(0, kMaxPrinted);
        // luaL_tolstring() leaves its string on the stack, so it is popped once copied.
        lua_pop(lua, 1);
    }
    LogInfo("{}", line);
    return 0;
}

}  // namespace

// Run once for each Lua state, after Scripts is filled: globals are copied at this point, while
// members are looked up at each use.
void OpenClasses(lua_State* lua) {
    // The null function makes luaL_setfuncs() store false under `__metatable`, so getmetatable()
    // shows a script false and not the table that all boxes share.
    const luaL_Reg metamethods[] = {{"__index", Entry<Index>},     {"__newindex", Entry<Assign>},
                                    {"__call", Entry<CallBox>},    {"__eq", Equal},
                                    {"__tostring", Entry<ToText>}, {"__gc", Collect},
                                    {"__metatable", nullptr},      {nullptr, nullptr}};
    luaL_newmetatable(lua, kBoxType);
    luaL_setfuncs(lua, metamethods, 0);
    for (const char* name : {"__add", "__sub", "__mul", "__div", "__unm"}) {
        // Lua does not tell a metamethod which operator called it, so each closure carries its
        // name.
        lua_pushstring(lua, name);
        lua_pushcclosure(lua, Entry<Operate>, 1);
        lua_setfield(lua, -2, name);
    }

    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kKnownObjects);
    // Weak values let the table find the existing box of an object without keeping that box from
    // being collected.
    Push(lua, ValueMap{{"__mode", std::string("v")}});
    lua_setmetatable(lua, -2);
    lua_pop(lua, 2);

    lua_register(lua, "print", Entry<Print>);
    // Comes last, as pushing a global boxes it, and boxes need the metatable from above.
    for (const auto& [name, global] : Scripts::Get().Globals()) {
        Push(lua, global);
        lua_setglobal(lua, name.c_str());
    }
}

}  // namespace arshow::lua
