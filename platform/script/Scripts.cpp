/*
 * Keeps the registry of classes, members and class globals that scripts reach, and fills it with
 * the platform's own bindings on construction. Static members sit among the rest: their kind
 * accepts only the one global of their class, so FindMember() needs no second path for them.
 */
#include "script/Scripts.h"

#include "script/bindings/Bindings.h"
#include "script/lua/Interpreter.h"

namespace arshow {

Scripts::Scripts() : meter(std::make_unique<lua::Meter>()) {
    for (const auto bind : {BindMaths, BindScene, BindComponents, BindTweens, BindUtilities}) bind();
}

Scripts::~Scripts() = default;

ScriptMember& Scripts::AddMember(const std::string& name, ScriptKind isOf) {
    return members.emplace(name, ScriptMember{name, std::move(isOf)})->second;
}

ScriptMember& Scripts::AddStatic(const std::string& className, const std::string& name) {
    Shared<Resource>& global = globals[className];
    if (!global) {
        // Made once for a class name and reused after, since each static member compares with this
        // very pointer.
        global = Make<ScriptGlobal>();
        global->name = className;
    }
    return AddMember(name, [global](const Value& value) {
        const auto* held = std::get_if<Shared<Resource>>(&value);
        return held && *held == global;
    });
}

const ScriptKind* Scripts::FindClass(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

const ScriptMember* Scripts::FindMember(const Value& object, std::string_view name) const {
    // A multimap keeps equal names in the order they were added, so walking back from the end
    // meets the latest first. A name shared by several classes, such as "Play", goes on until a
    // kind fits.
    for (auto [first, member] = members.equal_range(name); member != first;) {
        if ((--member)->second.isOf(object)) return &member->second;
    }
    return nullptr;
}

Owner Scripts::Caller() const { return meter->Running(); }

}  // namespace arshow
