#include "game/events/lua/LuaLimits.h"

#include <lauxlib.h>
#include <lua.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"

namespace {

// The processor time of the thread that runs the script, so that a machine busy with other work stops no script early.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};

// The hook looks at the clock this often; no instruction costs more than a few milliseconds within the memory limit.
constexpr int kHookInterval = 32;
// The allocator looks at the clock on every this many allocations, and on every large one.
constexpr unsigned kClockInterval = 64;
constexpr std::size_t kLargeAllocation = std::size_t{64} << 10;

constexpr const char* kTooLong = "the script ran for too long";
constexpr const char* kTooLarge = "the script used too much memory";

struct Budget {
    std::size_t inUse = 0;
    // Calls in progress; limits hold only while there is one.
    int depth = 0;
    int instructions = 0;
    unsigned allocations = 0;
    Clock::time_point deadline;
    bool stopped = false;
    // While the stop writes its own message.
    bool writingStop = false;
};

Budget& BudgetOf(lua_State* state) {
    void* budget = nullptr;
    lua_getallocf(state, &budget);
    return *static_cast<Budget*>(budget);
}

bool IsLate(Budget& budget) {
    if (Clock::now() > budget.deadline) budget.stopped = true;
    return budget.stopped;
}

// Lua asks for every change of a block here. A growth may be refused (Lua then collects and asks once more, then
// raises a memory error); a shrink or a free never is. The allocator must not call into the interpreter.
void* Allocate(void* data, void* block, std::size_t oldSize, std::size_t newSize) {
    Budget& budget = *static_cast<Budget*>(data);
    // Without a block the old size tells only what kind of object is being made.
    if (block == nullptr) oldSize = 0;
    if (newSize == 0) {
        std::free(block);
        budget.inUse -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && budget.depth > 0 && !budget.writingStop) {
        if (budget.stopped || budget.inUse - oldSize + newSize > LuaLimits::kMemoryLimit) return nullptr;
        const bool large = newSize - oldSize >= kLargeAllocation;
        if ((large || ++budget.allocations % kClockInterval == 0) && IsLate(budget)) return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved != nullptr) budget.inUse = budget.inUse - oldSize + newSize;
    return moved;
}

int Panic(lua_State* state) {
    Log::Error("Lua failed outside any call: {}", lua_isstring(state, -1) ? lua_tostring(state, -1) : "?");
    return 0;
}

[[noreturn]] void Stop(lua_State* state, int level);

void StopEveryInstruction(lua_State* state, lua_Debug*) { Stop(state, 0); }

void CountInstructions(lua_State* state, lua_Debug*) {
    Budget& budget = BudgetOf(state);
    budget.instructions += kHookInterval;
    if (budget.instructions >= LuaLimits::kInstructionLimit || IsLate(budget)) Stop(state, 0);
}

void Stop(lua_State* state, int level) {
    Budget& budget = BudgetOf(state);
    budget.stopped = true;
    budget.writingStop = true;
    // At the nearest line of script, which a library function that calls another has not.
    lua_Debug call{};
    bool placed = false;
    for (; !placed && lua_getstack(state, level, &call); ++level) {
        lua_getinfo(state, "Sl", &call);
        if (call.currentline > 0) {
            lua_pushfstring(state, "%s:%d: ", call.short_src, call.currentline);
            placed = true;
        }
    }
    if (!placed) lua_pushliteral(state, "");
    lua_pushstring(state, kTooLong);
    lua_concat(state, 2);
    budget.writingStop = false;
    // From here on every instruction fails, so that the script cannot catch the error and loop on.
    lua_sethook(state, StopEveryInstruction, LUA_MASKCOUNT, 1);
    lua_error(state);
    std::abort(); // lua_error does not return
}

} // namespace

lua_State* LuaLimits::NewState() {
    auto* budget = new Budget();
    lua_State* state = lua_newstate(Allocate, budget);
    if (state == nullptr) {
        delete budget;
        throw std::bad_alloc();
    }
    lua_atpanic(state, Panic);
    return state;
}

void LuaLimits::Close(lua_State* state) {
    Budget* budget = &BudgetOf(state);
    lua_close(state);
    delete budget;
}

LuaLimits::Scope::Scope(lua_State* state, std::string where)
    : state_(state), outermost_(BudgetOf(state).depth++ == 0), where_(std::move(where)) {
    if (!outermost_) return;
    Budget& budget = BudgetOf(state);
    budget.instructions = 0;
    budget.allocations = 0;
    budget.stopped = false;
    budget.writingStop = false;
    budget.deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kSecondsLimit));
    lua_sethook(state, CountInstructions, LUA_MASKCOUNT, kHookInterval);
}

LuaLimits::Scope::Scope(lua_State* state, int function) : Scope(state, std::string()) {
    // A memory error has lost its line, so it names the line where the function that the game called begins.
    lua_Debug about{};
    lua_pushvalue(state, function);
    lua_getinfo(state, ">S", &about);
    where_ = about.linedefined > 0 ? fmt::format("{}:{}: ", about.short_src, about.linedefined)
                                   : fmt::format("{}: ", about.short_src);
}

void LuaLimits::Scope::End() {
    if (std::exchange(ended_, true)) return;
    --BudgetOf(state_).depth;
    if (outermost_) lua_sethook(state_, nullptr, 0, 0);
}

std::string LuaLimits::Scope::Failure(int status, std::string text) const {
    const Budget& budget = BudgetOf(state_);
    if (budget.stopped) return text.find(kTooLong) != std::string::npos ? text : where_ + kTooLong;
    if (status == LUA_OK) return "";
    if (status == LUA_ERRMEM) return where_ + kTooLarge;
    return text.empty() ? "an error without a text" : text;
}

void LuaLimits::Spend(lua_State* state, double work) {
    Budget& budget = BudgetOf(state);
    if (budget.depth > 0 && (work > kWorkLimit || IsLate(budget))) Stop(state, 1);
}
