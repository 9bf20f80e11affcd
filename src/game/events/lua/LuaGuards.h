#pragma once
// Puts bounds on the library functions that can do unbounded work in one call, where the instruction count cannot see:
// pattern matching, repetition, and the table functions that walk a length the script may make up. And refuses the
// finalizers, which would run where no limit holds.

struct lua_State;

namespace LuaGuards {

// Over the base, string and table libraries, which must be open.
void Install(lua_State* state);

} // namespace LuaGuards
