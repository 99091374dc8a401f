#pragma once

#include <memory>

#include "scene/Event.h"
#include "scene/Value.h"

namespace arshow {

namespace lua {
class Interpreter;
}

/// Something that lives in an interpreter. Once that has ended, using it does nothing.
class ScriptHandle : public Resource {
public:
    ScriptHandle(std::weak_ptr<lua::Interpreter> interpreter, int slot)
        : interpreter(std::move(interpreter)), slot(slot) {}
    ScriptHandle(const ScriptHandle&) = delete;
    ScriptHandle& operator=(const ScriptHandle&) = delete;
    ~ScriptHandle() override;

    const std::weak_ptr<lua::Interpreter> interpreter;
    /// Its place in the interpreter's registry.
    const int slot;
};

class ScriptFunction final : public ScriptHandle {
public:
    using ScriptHandle::ScriptHandle;

    /// One that has broken a bound is not run again, or a hook would hold up every frame.
    void Call(const ValueList& arguments = {});

private:
    bool brokeBound = false;
};

/// An empty action for an empty function.
Action ActionOf(Shared<ScriptFunction> function);

class ScriptTable final : public ScriptHandle {
public:
    using ScriptHandle::ScriptHandle;

    /// The table's own entry; a table in it comes as a handle.
    Value Get(const std::string& key) const;
    void Set(const std::string& key, const Value& value) const;
    /// The function that it holds under a name now; empty when there is none.
    Action Function(const std::string& key) const;
    /// Runs a text with this table as its environment.
    void Run(std::string_view source, const std::string& chunkName) const;
};

/// A Lua interpreter. Scripts come from outside, so it offers no files, processes, modules, debug library or
/// precompiled chunks, and bounds its memory and the work of one call. A failure ends the call and is logged,
/// once, with its chunk's name and line; it is not thrown. The tweens and listeners of a script end with it.
class Script {
public:
    /// Throws when the scripts that exist have left no room for another.
    Script();

    /// A table that falls back to the globals.
    const Shared<ScriptTable>& Environment() const { return environment; }

private:
    std::shared_ptr<lua::Interpreter> interpreter;
    Shared<ScriptTable> environment;
};

}  // namespace arshow
