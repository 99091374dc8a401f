#pragma once

#include <map>
#include <span>

#include "core/Service.h"
#include "script/Script.h"

namespace arshow {

namespace lua {
class Meter;
}

/// What a script calls. It may change its arguments, and throws to raise an error in the script.
using ScriptBody = std::function<Value(std::span<Value> arguments)>;
/// Whether a value is of a class.
using ScriptKind = std::function<bool(const Value& value)>;

/// A method or a property. Its bodies get the object as their first argument; a static function does not.
struct ScriptMember {
    std::string name;
    ScriptKind isOf;
    ScriptBody call;
    ScriptBody get;
    ScriptBody set;
    /// `set` takes a table itself in place of a copy.
    bool takesTable = false;
};

/// The global under a class's name, whose members are the class's static ones.
class ScriptGlobal final : public Resource {};

/// All that scripts can reach, and the bounds that they share. ScriptClass.h is the way to add to it; the
/// platform's own classes are there from the start.
class Scripts : public Service<Scripts> {
public:
    Scripts();
    ~Scripts();

    void AddClass(const std::string& name, ScriptKind isOf) { classes[name] = std::move(isOf); }
    ScriptMember& AddMember(const std::string& name, ScriptKind isOf);
    ScriptMember& AddStatic(const std::string& className, const std::string& name);

    /// Null when there is none.
    const ScriptKind* FindClass(std::string_view name) const;
    /// Of several that fit, the one added last. Null when there is none.
    const ScriptMember* FindMember(const Value& object, std::string_view name) const;
    const std::map<std::string, Shared<Resource>>& Globals() const { return globals; }

    /// What owns the listeners of the script that is calling.
    Owner Caller() const;
    lua::Meter& Meter() const { return *meter; }

private:
    std::map<std::string, ScriptKind, std::less<>> classes;
    std::multimap<std::string, ScriptMember, std::less<>> members;
    std::map<std::string, Shared<Resource>> globals;
    std::unique_ptr<lua::Meter> meter;
};

}  // namespace arshow
