#pragma once

#include <lua.hpp>

#include "scene/Value.h"

namespace arshow::lua {

/// The registry's names for the metatable of the player's values, and for the objects that a script holds.
inline constexpr const char* kBoxType = "Value";
inline constexpr const char* kKnownObjects = "objects";

/// Lists and maps become tables; objects, resources, vectors and colours are boxed.
void Push(lua_State* lua, const Value& value);

enum class Tables { AsCopies, AsHandles };

/// Throws for a destroyed object, a number that is not finite, and more data than any field needs.
Value Read(lua_State* lua, int index, Tables tables = Tables::AsCopies);

/// Null when what stands there is not boxed.
Value* Boxed(lua_State* lua, int index);

/// Gives boxed values the members that Scripts lists, and sets the globals of the classes.
void OpenClasses(lua_State* lua);

}  // namespace arshow::lua
