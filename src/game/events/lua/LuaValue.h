#pragma once
// A value inside a Lua interpreter, which it keeps alive. Reading and writing are raw, so no script code runs and
// nothing can fail; only a call can.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Tracked.h"

struct lua_State;

// The text names the chunk and the line.
class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LuaValue {
public:
    // Nil.
    LuaValue() = default;
    // Takes the value off the top of the stack.
    static LuaValue Pop(const Shared<lua_State>& state);
    void Push(lua_State* state) const;

    bool IsTable() const;
    bool IsFunction() const;
    // Only for a real boolean.
    std::optional<bool> AsBool() const;
    // A string or a number; empty for anything else.
    std::string AsText() const;

    // Nil when this is no table.
    LuaValue operator[](const char* key) const;
    // The values at 1, 2, 3... up to the first nil.
    std::vector<LuaValue> Elements() const;
    // Does nothing when this is no table.
    void Set(const char* key, const LuaValue& value) const;

    // Gives the first two results, nil where there are fewer. Throws LuaError, also for a call that overruns the limits
    // of LuaLimits.
    std::pair<LuaValue, LuaValue> Call(const std::vector<LuaValue>& arguments = {}) const;

private:
    struct Slot;
    int Type() const;

    Shared<const Slot> slot_;
};
