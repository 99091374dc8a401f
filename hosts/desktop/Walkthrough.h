#pragma once

#include "desktop/Actor.h"

namespace arshow {

/// Runs a Lua file, with its standard library and the actor's verbs. `arg[0]` is the file, and `require`
/// looks beside it. A failure is thrown as an Error with the file's line.
void RunWalkthrough(Actor& actor, const std::string& file);

}  // namespace arshow
