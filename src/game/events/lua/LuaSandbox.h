#pragma once
// A Lua interpreter that can reach nothing outside itself: the base, string, table and math libraries, no files, and
// text chunks only. Each call is held to the limits of LuaLimits, and a script's tables cannot have finalizers. It
// shares the interpreter with the values taken from it.

#include "game/events/lua/LuaValue.h"

class LuaSandbox {
public:
    LuaSandbox();

    // Gives the chunk's first result. Throws LuaError.
    LuaValue Run(std::string_view text, const std::string& chunkName) const;

    LuaValue Globals() const;
    LuaValue NewTable() const;
    LuaValue Number(int number) const;
    LuaValue Text(std::string_view text) const;
    LuaValue Function(int (*function)(lua_State*)) const;

private:
    Shared<lua_State> state_;
};
