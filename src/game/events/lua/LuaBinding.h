#pragma once
// Turns a C++ function into one that Lua can call: `LuaBinding::Of<&SpendMoney>`. A call with too many arguments, or
// with one of the wrong type, is a Lua error at the caller's line, and nothing runs.
//
// A parameter may be an int, a string, an enumeration (by name), or a vector or optional of those.

#include <lauxlib.h>
#include <lua.h>

#include <optional>
#include <tuple>

#include "engine/core/Enum.h"

namespace LuaBinding {

// Each throws std::invalid_argument.
void Read(lua_State* state, int index, int& value);
void Read(lua_State* state, int index, std::string& value);
void RequireType(lua_State* state, int index, int type);

template <NamedEnum E>
void Read(lua_State* state, int index, E& value) {
    std::string name;
    Read(state, index, name);
    const auto member = EnumFromName<E>(name);
    if (!member) throw std::invalid_argument(fmt::format("'{}' is no {}", name, DescribeEnum(value).TypeName()));
    value = *member;
}

template <class T>
void Read(lua_State* state, int index, std::optional<T>& value) {
    if (!lua_isnoneornil(state, index)) Read(state, index, value.emplace());
}

// A missing list is an empty one.
template <class T>
void Read(lua_State* state, int index, std::vector<T>& list) {
    if (lua_isnoneornil(state, index)) return;
    RequireType(state, index, LUA_TTABLE);
    for (int position = 1; lua_rawgeti(state, index, position) != LUA_TNIL; ++position) {
        Read(state, -1, list.emplace_back());
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

template <class Result, class... Parameters>
int Invoke(lua_State* state, Result (*function)(Parameters...)) {
    if (lua_gettop(state) > static_cast<int>(sizeof...(Parameters))) throw std::invalid_argument("too many arguments");
    std::tuple<std::decay_t<Parameters>...> arguments;
    std::apply(
        [&](auto&... argument) {
            [[maybe_unused]] int index = 0;
            (Read(state, ++index, argument), ...);
        },
        arguments);

    if constexpr (std::is_void_v<Result>) {
        std::apply(function, arguments);
        return 0;
    } else if constexpr (std::is_same_v<Result, bool>) {
        lua_pushboolean(state, std::apply(function, arguments));
        return 1;
    } else {
        lua_pushinteger(state, std::apply(function, arguments));
        return 1;
    }
}

// Raises the problem as a Lua error that names the running function.
int Fail(lua_State* state, const char* problem);

template <auto function>
int Of(lua_State* state) {
    try {
        return Invoke(state, function);
    } catch (const std::exception& error) {
        return Fail(state, error.what());
    }
}

} // namespace LuaBinding
