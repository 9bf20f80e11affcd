#include "engine/core/Routine.h"

#include <atomic>
#include <exception>
#include <vector>

#include "engine/core/Guarded.h"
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
};

namespace {

// Frame lengths are floats, so thirty frames of 1/60 s fall a hair short of half a second.
constexpr double kClockTolerance = 1e-6;

std::vector<Shared<RoutineRun>> runs;
// Read by a watchdog on another thread, so it only ever points at a function's name, which lives for ever.
std::atomic<const char*> running{""};

void Unwind(RoutineRun& run) {
    run.wait = {};
    run.root = {};
}

void Stop(RoutineRun& run) {
    if (std::exchange(run.ended, true)) return;
    if (!run.executing) Unwind(run);
}

void Resume(RoutineRun& run) {
    // A routine may start another, which runs at once inside it.
    const char* outer = running.exchange(run.name, std::memory_order_relaxed);
    run.executing = true;
    run.innermost.resume();
    run.executing = false;
    running.store(outer, std::memory_order_relaxed);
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

std::coroutine_handle<> Routine::Awaited::await_suspend(Frame parent) const {
    promise_type& promise = child.frame_.promise();
    promise.parent = parent;
    promise.run = parent.promise().run;
    promise.run->innermost = child.frame_;
    return child.frame_;
}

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
    Resume(*run);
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

const char* RoutineScheduler::Running() { return running.load(std::memory_order_relaxed); }

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < runs.size(); ++i) Stop(*runs[i]);
    runs.clear();
}
