#pragma once
// What a script may spend in one call from the game: instructions, wall time and memory. Outside a call the
// interpreter runs no script code (a script cannot give its tables a finalizer), so nothing needs limiting there, and
// the game's own small allocations are never refused.
//
// A script that overruns ends with "the script ran for too long" or "the script used too much memory", after which
// every further instruction of that call fails, so that a script cannot catch the error and carry on.

#include <cstddef>
#include <string>

struct lua_State;

namespace LuaLimits {

// Far more than any event needs, and a fraction of a second.
constexpr int kInstructionLimit = 5'000'000;
// Backs the instruction count up where one instruction or one library call is slow (long strings, long tables): a
// second of the processor's time.
constexpr double kSecondsLimit = 1.0;
// Live memory of the whole interpreter while a script runs.
constexpr std::size_t kMemoryLimit = std::size_t{32} << 20;

// With the counting allocator. Close with Close.
lua_State* NewState();
void Close(lua_State* state);

// Arms the limits for the time it lives; a call made from inside another shares the outer call's limits.
class Scope {
public:
    // The function about to be called is at that index of the stack: a memory error names where it begins.
    Scope(lua_State* state, int function);
    // For what calls no function, such as compiling a chunk.
    Scope(lua_State* state, std::string where);
    ~Scope() { End(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Lifts the limits ahead of the end of the scope, so that the game may take the results.
    void End();

    // The text of a failed call, with the limit it overran in place of Lua's own words. A call that was stopped
    // fails even when the script caught the error. Empty when the call stands.
    std::string Failure(int status, std::string text) const;

private:
    lua_State* state_;
    bool outermost_;
    bool ended_ = false;
    // Where a memory error is said to be, "chunk:line: ".
    std::string where_;
};

// For a library function that is about to do a great deal of work in one go: raises the stop at the caller's line
// when the work would not fit, or when the call's time is already up.
void Spend(lua_State* state, double work);

// The largest work that Spend lets one library call do: about a tenth of a second.
constexpr double kWorkLimit = 20'000'000;

} // namespace LuaLimits
