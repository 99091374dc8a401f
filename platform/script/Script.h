#pragma once

#include <functional>
#include <memory>

#include "scene/Component.h"

namespace arshow {

/// A Lua interpreter with one environment table, which falls back to the globals. Scripts come from outside,
/// so it offers no files, processes, modules, debug library or precompiled chunks, and bounds its memory and
/// the instructions of one call. Every failure is thrown as an Error with the chunk's name and line.
class Script {
public:
    /// What the script starts (tweens, listeners) ends with `owner`.
    explicit Script(Owner owner);
    ~Script();

    /// Sets an entry of the environment.
    void Set(const std::string& name, const Value& value);
    void Run(std::string_view source, const std::string& chunkName);
    /// The function that the environment holds under a name now; empty when there is none.
    Action Function(const std::string& name);
};

void RegisterScript(class Catalog& catalog);

}  // namespace arshow
