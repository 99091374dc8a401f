#pragma once

#include <lua.hpp>
#include <string_view>

namespace arshow::lua {

/// The name of the chunk that holds the sandbox's own functions.
inline constexpr std::string_view kSandboxChunk = "=sandbox";

/// Opens what is safe of the standard library, in a form that cannot run on out of the hook's sight.
void OpenSandbox(lua_State* lua);

}  // namespace arshow::lua
