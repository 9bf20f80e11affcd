#include "game/events/lua/LuaGuards.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "game/events/lua/LuaLimits.h"

namespace {

// The table functions look at the clock this often as they walk; a step may run a metamethod.
constexpr lua_Integer kStepsBetweenChecks = 64;

void CheckClockNow(lua_State* state, lua_Integer step) {
    if (step % kStepsBetweenChecks == 0) LuaLimits::Spend(state, 0);
}

// Calls the library's own function, upvalue 1, with the arguments as they are.
int CallOriginal(lua_State* state) {
    const int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, LUA_MULTRET);
    return lua_gettop(state);
}

// ---- Finalizers ----

// A finalizer would run where no limit can hold, for the interpreter turns its hooks off while it collects, and
// collects all when it closes. Only a __gc present when the metatable is set makes one.
int GuardedSetMetatable(lua_State* state) {
    const int type = lua_type(state, 2);
    luaL_argexpected(state, type == LUA_TNIL || type == LUA_TTABLE, 2, "nil or table");
    luaL_checktype(state, 1, LUA_TTABLE);
    if (type == LUA_TTABLE) {
        lua_pushliteral(state, "__gc");
        const bool finalizes = lua_rawget(state, 2) != LUA_TNIL;
        lua_pop(state, 1);
        if (finalizes) return luaL_error(state, "a script's table cannot have a __gc metamethod");
    }
    if (luaL_getmetafield(state, 1, "__metatable") != LUA_TNIL)
        return luaL_error(state, "cannot change a protected metatable");
    lua_settop(state, 2);
    lua_setmetatable(state, 1);
    return 1;
}

// ---- Patterns ----
//
// The matcher backtracks: at each item with a quantifier it tries every count that the subject allows, and for each
// one it matches the rest of the pattern. So from one start it visits at most (items + 1) times the product of the
// counts each quantified item may take, and an item may take no more characters than the longest run of the subject
// that its class matches. That product, times the starts, bounds the work whatever the subject holds.

struct QuantifiedItem {
    std::string_view itemClass;
    char quantifier;
};

struct PatternShape {
    bool anchored = false;
    int items = 0;
    // A balance (%b) or a back-reference reads up to the whole subject at each visit.
    bool readsSubject = false;
    std::size_t widestClass = 1;
    std::vector<QuantifiedItem> quantified;
};

// Just past the ']' of the set that begins at `open`; npos for one without an end, which the matcher refuses.
std::size_t SetEnd(std::string_view pattern, std::size_t open) {
    std::size_t at = open + 1;
    if (at < pattern.size() && pattern[at] == '^') ++at;
    // The first character is always a member, even a ']'.
    do {
        if (at >= pattern.size()) return std::string_view::npos;
        if (pattern[at++] == '%' && at < pattern.size()) ++at;
    } while (at >= pattern.size() || pattern[at] != ']');
    return at + 1;
}

// Where a '^' may not anchor, it is taken as a character, which can only make the work larger.
PatternShape ShapeOf(std::string_view pattern, bool mayAnchor) {
    PatternShape shape;
    std::size_t at = 0;
    if (mayAnchor && pattern.starts_with('^')) {
        shape.anchored = true;
        at = 1;
    }
    while (at < pattern.size()) {
        ++shape.items;
        const char head = pattern[at];
        if (head == '(' || head == ')' || (head == '$' && at + 1 == pattern.size())) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        if (head == '%') {
            // A lone '%' at the end is malformed; so is whatever follows below, and the matcher stops there.
            if (at + 1 >= pattern.size()) break;
            const char kind = pattern[at + 1];
            if (kind == 'b' || (kind >= '0' && kind <= '9')) {
                shape.readsSubject = true;
                at += kind == 'b' ? 4 : 2;
                continue;
            }
            if (kind == 'f') {
                if (at + 2 >= pattern.size() || pattern[at + 2] != '[') break;
                at = SetEnd(pattern, at + 2);
                if (at == std::string_view::npos) break;
                continue;
            }
            end = at + 2;
        } else if (head == '[') {
            end = SetEnd(pattern, at);
            if (end == std::string_view::npos) break;
        }
        const std::string_view itemClass = pattern.substr(at, end - at);
        shape.widestClass = std::max(shape.widestClass, itemClass.size());
        if (end < pattern.size() && std::strchr("*+-?", pattern[end]) != nullptr && pattern[end] != '\0') {
            shape.quantified.push_back({itemClass, pattern[end]});
            ++end;
        }
        at = end;
    }
    return shape;
}

double Choices(char quantifier, double run) {
    switch (quantifier) {
        case '?': return 2;
        case '+': return std::max(run, 1.0);
        default: return run + 1;
    }
}

double MatchWork(const PatternShape& shape, const std::vector<double>& runs, double subject) {
    double paths = 1;
    for (std::size_t i = 0; i < shape.quantified.size(); ++i) paths *= Choices(shape.quantified[i].quantifier, runs[i]);
    const double starts = shape.anchored ? 1 : subject + 1;
    const double visit = static_cast<double>(shape.widestClass) * (shape.readsSubject ? subject + 1 : 1);
    return starts * 2 * (shape.items + 1) * paths * visit;
}

// The longest run of the subject that the class matches, asking the library's own matcher which bytes it takes.
double LongestRun(lua_State* state, std::string_view subject, std::string_view itemClass) {
    std::array<bool, 256> member{};
    const std::string whole = "^" + std::string(itemClass) + "$";
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        lua_pushvalue(state, lua_upvalueindex(3));
        lua_pushlstring(state, &character, 1);
        lua_pushlstring(state, whole.data(), whole.size());
        lua_call(state, 2, 1);
        member[byte] = !lua_isnil(state, -1);
        lua_pop(state, 1);
    }
    std::size_t longest = 0, current = 0;
    for (const char character : subject) {
        current = member[static_cast<unsigned char>(character)] ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    return static_cast<double>(longest);
}

std::string_view ArgumentText(lua_State* state, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(state, index, &size);
    return {text, size};
}

bool HasNoSpecials(std::string_view pattern) { return pattern.find_first_of("^$*+?.([%-") == std::string_view::npos; }

// Upvalues: the library's own function, whether it ignores an anchor (gmatch), and the library's own find.
int GuardedMatch(lua_State* state) {
    if (lua_isstring(state, 1) && lua_isstring(state, 2)) {
        const std::string_view subject = ArgumentText(state, 1), pattern = ArgumentText(state, 2);
        const double length = static_cast<double>(subject.size());
        const bool isFind = lua_compare(state, lua_upvalueindex(1), lua_upvalueindex(3), LUA_OPEQ) != 0;
        if (isFind && (lua_toboolean(state, 4) || HasNoSpecials(pattern))) {
            // A plain search compares the text at every place where its first character occurs.
            LuaLimits::Spend(state, (length + 1) * (1 + static_cast<double>(pattern.size()) / 16));
        } else {
            const PatternShape shape = ShapeOf(pattern, !lua_toboolean(state, lua_upvalueindex(2)));
            std::vector<double> runs(shape.quantified.size(), length);
            if (MatchWork(shape, runs, length) > LuaLimits::kWorkLimit) {
                for (std::size_t i = 0; i < runs.size(); ++i)
                    runs[i] = LongestRun(state, subject, shape.quantified[i].itemClass);
            }
            LuaLimits::Spend(state, MatchWork(shape, runs, length));
        }
    }
    return CallOriginal(state);
}

// ---- Repetition ----

int GuardedRepeat(lua_State* state) {
    std::size_t size = 0, separator = 0;
    luaL_checklstring(state, 1, &size);
    const lua_Integer count = luaL_checkinteger(state, 2);
    luaL_optlstring(state, 3, "", &separator);
    // The library would copy nothing, count times over.
    if (count <= 0 || size + separator == 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    return CallOriginal(state);
}

// ---- Tables ----
//
// Written anew rather than wrapped, because their walks run over a length that a __len metamethod may make up, and
// only a walk that looks at the clock can be stopped.

void CheckList(lua_State* state, int index) {
    if (lua_type(state, index) == LUA_TTABLE) return;
    if (lua_getmetatable(state, index)) {
        lua_pop(state, 1);
        return;
    }
    luaL_checktype(state, index, LUA_TTABLE);
}

lua_Integer LengthOf(lua_State* state, int index) {
    CheckList(state, index);
    return luaL_len(state, index);
}

int TableInsert(lua_State* state) {
    const lua_Integer end = LengthOf(state, 1) + 1;
    lua_Integer position = end;
    switch (lua_gettop(state)) {
        case 2: break;
        case 3:
            position = luaL_checkinteger(state, 2);
            luaL_argcheck(state, static_cast<lua_Unsigned>(position) - 1U < static_cast<lua_Unsigned>(end), 2,
                          "position out of bounds");
            for (lua_Integer at = end; at > position; --at) {
                CheckClockNow(state, at);
                lua_geti(state, 1, at - 1);
                lua_seti(state, 1, at);
            }
            break;
        default: return luaL_error(state, "wrong number of arguments to 'insert'");
    }
    lua_seti(state, 1, position);
    return 0;
}

int TableRemove(lua_State* state) {
    const lua_Integer size = LengthOf(state, 1);
    lua_Integer position = luaL_optinteger(state, 2, size);
    if (position != size)
        luaL_argcheck(state, static_cast<lua_Unsigned>(position) - 1U <= static_cast<lua_Unsigned>(size), 2,
                      "position out of bounds");
    lua_geti(state, 1, position);
    for (; position < size; ++position) {
        CheckClockNow(state, position);
        lua_geti(state, 1, position + 1);
        lua_seti(state, 1, position);
    }
    lua_pushnil(state);
    lua_seti(state, 1, position);
    return 1;
}

int TableMove(lua_State* state) {
    const lua_Integer first = luaL_checkinteger(state, 2), last = luaL_checkinteger(state, 3);
    const lua_Integer target = luaL_checkinteger(state, 4);
    const int destination = lua_isnoneornil(state, 5) ? 1 : 5;
    CheckList(state, 1);
    CheckList(state, destination);
    if (last >= first) {
        luaL_argcheck(state, first > 0 || last < LUA_MAXINTEGER + first, 3, "too many elements to move");
        const lua_Integer count = last - first;
        luaL_argcheck(state, target <= LUA_MAXINTEGER - count, 4, "destination wrap around");
        const bool forward =
            target > last || target <= first || (destination != 1 && lua_compare(state, 1, destination, LUA_OPEQ) == 0);
        for (lua_Integer step = 0; step <= count; ++step) {
            CheckClockNow(state, step);
            const lua_Integer offset = forward ? step : count - step;
            lua_geti(state, 1, first + offset);
            lua_seti(state, destination, target + offset);
        }
    }
    lua_pushvalue(state, destination);
    return 1;
}

int TableConcat(lua_State* state) {
    CheckList(state, 1);
    std::size_t separatorSize = 0;
    const char* separator = luaL_optlstring(state, 2, "", &separatorSize);
    const lua_Integer first = luaL_optinteger(state, 3, 1);
    const lua_Integer last = lua_isnoneornil(state, 4) ? luaL_len(state, 1) : luaL_checkinteger(state, 4);
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    for (lua_Integer at = first; at <= last; ++at) {
        CheckClockNow(state, at - first);
        lua_geti(state, 1, at);
        if (!lua_isstring(state, -1))
            return luaL_error(state, "invalid value (%s) at index %I in table for 'concat'", luaL_typename(state, -1),
                              at);
        luaL_addvalue(&buffer);
        if (at != last) luaL_addlstring(&buffer, separator, separatorSize);
        // The last index may be the largest integer.
        if (at == last) break;
    }
    luaL_pushresult(&buffer);
    return 1;
}

// Upvalue: the script's own order, or nil.
int GuardedOrder(lua_State* state) {
    // Every time: one comparison of long strings reads them whole.
    LuaLimits::Spend(state, 0);
    if (lua_isnil(state, lua_upvalueindex(1))) {
        lua_pushboolean(state, lua_compare(state, 1, 2, LUA_OPLT));
        return 1;
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, 2, 1);
    lua_pushboolean(state, lua_toboolean(state, -1));
    return 1;
}

// Upvalue: the library's own sort, which is handed an order that looks at the clock.
int GuardedSort(lua_State* state) {
    if (!lua_isnoneornil(state, 2)) luaL_checktype(state, 2, LUA_TFUNCTION);
    lua_settop(state, 2);
    lua_pushcclosure(state, GuardedOrder, 1);
    return CallOriginal(state);
}

// The guard takes the library's own function as its upvalue.
void Replace(lua_State* state, const char* name, lua_CFunction guard) {
    lua_getfield(state, -1, name);
    lua_pushcclosure(state, guard, 1);
    lua_setfield(state, -2, name);
}

void ReplaceMatcher(lua_State* state, const char* name) {
    lua_getfield(state, -1, name);
    lua_pushboolean(state, std::string_view(name) == "gmatch");
    lua_getfield(state, -3, "find");
    lua_pushcclosure(state, GuardedMatch, 3);
    lua_setfield(state, -2, name);
}

} // namespace

void LuaGuards::Install(lua_State* state) {
    lua_register(state, "setmetatable", GuardedSetMetatable);

    lua_getglobal(state, LUA_STRLIBNAME);
    // find last, so that the others still take the library's own as their third upvalue.
    for (const char* name : {"match", "gmatch", "gsub", "find"}) ReplaceMatcher(state, name);
    Replace(state, "rep", GuardedRepeat);
    lua_pop(state, 1);

    lua_getglobal(state, LUA_TABLIBNAME);
    for (const luaL_Reg& function : {luaL_Reg{"insert", TableInsert}, luaL_Reg{"remove", TableRemove},
                                     luaL_Reg{"move", TableMove}, luaL_Reg{"concat", TableConcat}}) {
        lua_pushcfunction(state, function.func);
        lua_setfield(state, -2, function.name);
    }
    Replace(state, "sort", GuardedSort);
    lua_pop(state, 1);
}
