/*
 * Checks and converts the arguments of a bound call, throwing on a bad one, which Of catches and
 * hands to Fail to raise in Lua.
 */
#include "game/events/lua/LuaBinding.h"

namespace {
// Leaves room for sums.
constexpr lua_Integer kLargestNumber = 1'000'000;
} // namespace

void LuaBinding::RequireType(lua_State* state, int index, int type) {
    // Compares the exact type, so Lua's own coercions don't apply: the string "5" is no number
    // here.
    if (lua_type(state, index) == type) return;
    throw std::invalid_argument(
        fmt::format("{} expected, got {}", lua_typename(state, type), luaL_typename(state, index)));
}

void LuaBinding::Read(lua_State* state, int index, int& value) {
    RequireType(state, index, LUA_TNUMBER);
    const lua_Number number = lua_tonumber(state, index);
    // Negated so that NaN, which fails every comparison, is refused too. The cast then drops any
    // fraction: 2.7 becomes 2.
    if (!(std::abs(number) <= kLargestNumber)) throw std::invalid_argument("the number is out of range");
    value = static_cast<int>(number);
}

void LuaBinding::Read(lua_State* state, int index, std::string& value) {
    RequireType(state, index, LUA_TSTRING);
    value = lua_tostring(state, index);
}

int LuaBinding::Fail(lua_State* state, const char* problem) {
    lua_Debug call{};
    const bool named = lua_getstack(state, 0, &call) && lua_getinfo(state, "n", &call) && call.name;
    return luaL_error(state, "%s: %s", named ? call.name : "?", problem);
}
