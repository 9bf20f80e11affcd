#include "engine/core/Routine.h"

#include <atomic>
#include <exception>
#include <set>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

// One started routine with the chain of children that it awaits.
struct RoutineRun {
    Routine root;
    // The function that was started, which names the whole chain.
    const char* name = "";
    Routine::Frame innermost;
    Wait wait;
    // What the condition of the wait threw, for the routine to rethrow when it resumes.
    std::exception_ptr failure;
    std::int64_t waitingSince = 0;
    bool executing = false;
    bool ended = false;
    // Once it has gone past the steps of a frame it may well never wait, and each trip may cost more than the last
    // (what it shows piles up), so from then on it has only a few steps a frame.
    bool overran = false;
};

namespace {

// Frame lengths are floats, so thirty frames of 1/60 s fall a hair short of half a second.
constexpr double kClockTolerance = 1e-6;

// What a chain that once went past the steps of a frame may do in each frame after.
constexpr std::int64_t kStepsOnceOverrun = 10;

std::vector<Shared<RoutineRun>> runs;
// Read by a watchdog on another thread, so it only ever points at a function's name, which lives for ever.
std::atomic<const char*> running{""};
RoutineRun* current = nullptr;

// The resumption under way, with those that it started inside it.
struct Burst {
    int nested = 0;
    std::int64_t steps = 0;
    // One error for a burst, however many of its chains are held back.
    bool told = false;
};
Burst burst;
RoutineScheduler::Peaks peaks;

// The routines already named for going past a bound: once is enough, however often they or their like do it again.
std::set<const char*> told;

template <class... Args>
void Tell(const RoutineRun& run, fmt::format_string<Args...> format, Args&&... args) {
    if (!told.insert(run.name).second || std::exchange(burst.told, true)) return;
    Log::Error(format, std::forward<Args>(args)...);
}

// Counts a step of the burst; true once it has taken more than its frame allows.
bool Spent() {
    if (burst.nested == 0) return false;
    peaks.steps = std::max(peaks.steps, ++burst.steps);
    if (burst.steps <= RoutineScheduler::kMostSteps) return false;
    if (current) {
        current->overran = true;
        Tell(*current, "{} went on for {} steps in one frame without waiting; the rest waits for the next frame",
             current->name, RoutineScheduler::kMostSteps);
    }
    return true;
}

// Suspends the chain at `frame`, which goes on in the next frame.
void Defer(RoutineRun& run, Routine::Frame frame) {
    run.innermost = frame;
    run.wait = {};
    run.waitingSince = Time::Frame();
}

void Unwind(RoutineRun& run) {
    run.wait = {};
    run.root = {};
}

void Stop(RoutineRun& run) {
    if (std::exchange(run.ended, true)) return;
    if (!run.executing) Unwind(run);
}

void Resume(RoutineRun& run) {
    if (burst.nested++ == 0) burst = {.nested = 1};
    if (run.overran) burst.steps = std::max(burst.steps, RoutineScheduler::kMostSteps - kStepsOnceOverrun);
    peaks.nested = std::max(peaks.nested, burst.nested);
    // A routine may start another, which runs at once inside it.
    const char* outerName = running.exchange(run.name, std::memory_order_relaxed);
    RoutineRun* const outer = std::exchange(current, &run);
    run.executing = true;
    run.innermost.resume();
    run.executing = false;
    current = outer;
    running.store(outerName, std::memory_order_relaxed);
    --burst.nested;
    if (run.ended) Unwind(run);
}

bool IsDue(RoutineRun& run) {
    if (run.ended || run.waitingSince == Time::Frame()) return false;
    if (Time::Now() + kClockTolerance < run.wait.gameTime) return false;
    if (Time::RealNow() + kClockTolerance < run.wait.realTime) return false;
    if (!run.wait.condition) return true;

    bool holds = false;
    run.executing = true;
    try {
        holds = run.wait.condition();
    } catch (...) {
        if (run.ended) {
            LogCurrentException(run.innermost.promise().source);
        } else {
            run.failure = std::current_exception();
            holds = true;
        }
    }
    run.executing = false;
    if (run.ended) Unwind(run);
    return holds && !run.ended;
}

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToParent::await_suspend(Frame frame) const noexcept {
    promise_type& promise = frame.promise();
    if (!promise.parent) {
        promise.run->ended = true;
        return std::noop_coroutine();
    }
    promise.run->innermost = promise.parent;
    return promise.parent;
}

void Routine::promise_type::unhandled_exception() const { LogCurrentException(source); }

bool Routine::Awaited::await_ready() const { return !child && !Spent(); }

std::coroutine_handle<> Routine::Awaited::await_suspend(Frame parent) const {
    RoutineRun& run = *parent.promise().run;
    if (!child) {
        Defer(run, parent);
        return std::noop_coroutine();
    }
    promise_type& promise = child.frame_.promise();
    promise.parent = parent;
    promise.run = &run;
    promise.depth = parent.promise().depth + 1;
    peaks.chain = std::max(peaks.chain, promise.depth);
    if (promise.depth > RoutineScheduler::kDeepestChain) {
        // Awaiting it ends at once, and the unstarted frame goes with the wait.
        Tell(run, "{} awaited {} routines deep, in {}; it is not run", promise.source, RoutineScheduler::kDeepestChain,
             run.name);
        return parent;
    }
    if (Spent()) {
        Defer(run, child.frame_);
        return std::noop_coroutine();
    }
    run.innermost = child.frame_;
    return child.frame_;
}

bool Wait::await_ready() const { return condition && condition() && !Spent(); }

void Wait::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    run.wait = std::move(*this);
    run.waitingSince = Time::Frame();
    waiting = &run;
}

void Wait::await_resume() const {
    if (waiting && waiting->failure) std::rethrow_exception(std::exchange(waiting->failure, nullptr));
}

Wait NextFrame() { return {}; }

Wait Seconds(float seconds) { return {.gameTime = Time::Now() + seconds}; }

Wait RealSeconds(float seconds) { return {.realTime = Time::RealNow() + seconds}; }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) ::Stop(*run);
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Routine routine, const std::function<void(RoutineHandle)>& adopt) {
    if (!routine) return {};
    const auto run = MakeShared<RoutineRun>();
    run->innermost = routine.frame_;
    run->innermost.promise().run = run.get();
    run->name = run->innermost.promise().source;
    run->root = std::move(routine);
    runs.push_back(run);
    adopt(RoutineHandle(run));
    if (burst.nested >= kMostNested) {
        Tell(*run, "{} was started inside {} other routines; it begins in the next frame", run->name, kMostNested);
        Defer(*run, run->innermost);
    } else if (Spent()) {
        Defer(*run, run->innermost);
    } else {
        Resume(*run);
    }
    return RoutineHandle(run);
}

void RoutineScheduler::Step() {
    // By index: a resumed routine may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (IsDue(run)) Resume(run);
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

RoutineScheduler::Peaks RoutineScheduler::ReachedPeaks() { return peaks; }

void RoutineScheduler::ResetPeaks() { peaks = {}; }

// Thousands of whole runs reach at most 500 steps (most stay under 200), 14 routines nested and chains 9 deep. The
// bounds leave a margin of four times and more, yet a frame that hits one still ends within seconds, even where each
// step costs more than the last, as when every trip leaves a flash behind.
const std::int64_t RoutineScheduler::kMostSteps = 2000;
const int RoutineScheduler::kMostNested = 64;
const int RoutineScheduler::kDeepestChain = 256;

const char* RoutineScheduler::Running() { return running.load(std::memory_order_relaxed); }

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < runs.size(); ++i) Stop(*runs[i]);
    runs.clear();
    told.clear();
}
