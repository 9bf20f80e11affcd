/*
 * Holds Lua values for C++ by parking each in the interpreter's registry under an integer key. Pop
 * moves the stack's top value there, Push puts it back on a stack, and the readers, Set and Call
 * work through that pair, leaving the stack as deep as they found it. Copies of a LuaValue share
 * one Slot, so the registry entry lives until the last copy goes.
 */
#include "game/events/lua/LuaValue.h"

#include <lauxlib.h>
#include <lua.h>

#include "engine/core/Lists.h"
#include "game/events/lua/LuaLimits.h"

// Owns one registry reference and releases it once, so it cannot be copied.
struct LuaValue::Slot {
    explicit Slot(Shared<lua_State> owner)
        : state(std::move(owner)), type(lua_type(state.get(), -1)), key(luaL_ref(state.get(), LUA_REGISTRYINDEX)) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { luaL_unref(state.get(), LUA_REGISTRYINDEX, key); }

    // The order of these members matters: they are initialised from top to bottom, and the type
    // has to be read before luaL_ref pops the value.
    Shared<lua_State> state;
    int type;
    int key;
};

LuaValue LuaValue::Pop(const Shared<lua_State>& state) {
    LuaValue value;
    value.slot_ = MakeShared<Slot>(state);
    return value;
}

void LuaValue::Push(lua_State* state) const {
    if (Type() == LUA_TNIL) {
        lua_pushnil(state);
    } else {
        lua_rawgeti(state, LUA_REGISTRYINDEX, slot_->key);
    }
}

int LuaValue::Type() const { return slot_ ? slot_->type : LUA_TNIL; }

bool LuaValue::IsTable() const { return Type() == LUA_TTABLE; }

bool LuaValue::IsFunction() const { return Type() == LUA_TFUNCTION; }

std::optional<bool> LuaValue::AsBool() const {
    if (Type() != LUA_TBOOLEAN) return std::nullopt;
    lua_State* state = slot_->state.get();
    Push(state);
    const bool flag = lua_toboolean(state, -1) != 0;
    lua_pop(state, 1);
    return flag;
}

std::string LuaValue::AsText() const {
    if (Type() != LUA_TSTRING && Type() != LUA_TNUMBER) return "";
    lua_State* state = slot_->state.get();
    Push(state);
    // lua_tostring turns a number into a string in place, which changes only the pushed copy. The
    // text is copied out before the pop because nothing else may hold it.
    std::string text = lua_tostring(state, -1);
    lua_pop(state, 1);
    return text;
}

LuaValue LuaValue::operator[](const char* key) const {
    if (!IsTable()) return {};
    lua_State* state = slot_->state.get();
    Push(state);
    lua_pushstring(state, key);
    lua_rawget(state, -2);
    // Takes the table out from under the result, so that Pop leaves nothing behind.
    lua_remove(state, -2);
    return Pop(slot_->state);
}

std::vector<LuaValue> LuaValue::Elements() const {
    std::vector<LuaValue> elements;
    if (!IsTable()) return elements;
    lua_State* state = slot_->state.get();
    Push(state);
    while (lua_rawgeti(state, -1, Count(elements) + 1) != LUA_TNIL) elements.push_back(Pop(slot_->state));
    // The nil that ended the loop still lies on the table, so two values go.
    lua_pop(state, 2);
    return elements;
}

void LuaValue::Set(const char* key, const LuaValue& value) const {
    if (!IsTable()) return;
    lua_State* state = slot_->state.get();
    Push(state);
    lua_pushstring(state, key);
    value.Push(state);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

std::pair<LuaValue, LuaValue> LuaValue::Call(const std::vector<LuaValue>& arguments) const {
    if (!IsFunction()) throw LuaError("attempt to call a value that is no function");
    lua_State* state = slot_->state.get();
    Push(state);
    for (const LuaValue& argument : arguments) argument.Push(state);
    // The second argument is the function's place on the stack: -3 with two arguments above it.
    LuaLimits::Scope limits(state, -Count(arguments) - 1);
    const int status = lua_pcall(state, Count(arguments), 2, 0);
    limits.End();
    // A failed call leaves one value, the error, and a successful one leaves two with the second
    // on top, so this Pop fits both.
    LuaValue last = Pop(slot_->state);
    if (status == LUA_OK) {
        LuaValue first = Pop(slot_->state);
        // The limits can report a failure even when Lua reports success. Both results are off the
        // stack by then.
        if (const std::string failure = limits.Failure(status, ""); !failure.empty()) throw LuaError(failure);
        return {std::move(first), std::move(last)};
    }
    throw LuaError(limits.Failure(status, last.AsText()));
}
