/*
 * Builds a Lua interpreter with four libraries and runs script text in it. Construction opens the
 * libraries, lets the guards replace some of their functions, then runs the lock-down chunk and
 * seeds the random numbers. The small makers each push one value and hand it to LuaValue::Pop.
 */
#include "game/events/lua/LuaSandbox.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "engine/core/Random.h"
#include "game/events/lua/LuaGuards.h"
#include "game/events/lua/LuaLimits.h"

namespace {

constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                   {LUA_STRLIBNAME, luaopen_string},
                                   {LUA_TABLIBNAME, luaopen_table},
                                   {LUA_MATHLIBNAME, luaopen_math}};

// The wrapper forces text mode whatever mode is asked for. The environment travels in "..."
// because load takes even an explicit nil as an environment.
constexpr std::string_view kLockDown = R"(
    local load = load
    _G.load = function(chunk, name, _, ...) return load(chunk, name, "t", ...) end
    dofile, loadfile, string.dump = nil
)";

} // namespace

LuaSandbox::LuaSandbox() : state_(LuaLimits::NewState(), LuaLimits::Close) {
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(state_.get(), library.name, library.func, 1);
        lua_pop(state_.get(), 1);
    }
    // Needs the libraries open, since it fetches their functions to wrap them.
    LuaGuards::Install(state_.get());
    Run(kLockDown, "sandbox");
    // Lua would seed itself from the clock, and no game could be repeated.
    Globals()["math"]["randomseed"].Call({Number(static_cast<int>(Entropy().Next()))});
}

LuaValue LuaSandbox::Run(std::string_view text, const std::string& chunkName) const {
    LuaLimits::Scope limits(state_.get(), chunkName + ": ");
    // The "@" marks the name as a file's, so messages begin "sandbox:2:" rather than quoting the
    // source.
    const int status = luaL_loadbufferx(state_.get(), text.data(), text.size(), ("@" + chunkName).c_str(), "t");
    // Ended before the pop, so the memory limit can't refuse it; Failure still works, as the
    // stopped flag outlasts the scope.
    limits.End();
    const LuaValue loaded = LuaValue::Pop(state_);
    if (status != LUA_OK) throw LuaError(limits.Failure(status, loaded.AsText()));
    return loaded.Call().first;
}

LuaValue LuaSandbox::Globals() const {
    lua_pushglobaltable(state_.get());
    return LuaValue::Pop(state_);
}

LuaValue LuaSandbox::NewTable() const {
    lua_newtable(state_.get());
    return LuaValue::Pop(state_);
}

LuaValue LuaSandbox::Number(int number) const {
    lua_pushinteger(state_.get(), number);
    return LuaValue::Pop(state_);
}

LuaValue LuaSandbox::Text(std::string_view text) const {
    lua_pushlstring(state_.get(), text.data(), text.size());
    return LuaValue::Pop(state_);
}

LuaValue LuaSandbox::Function(int (*function)(lua_State*)) const {
    lua_pushcfunction(state_.get(), function);
    return LuaValue::Pop(state_);
}
