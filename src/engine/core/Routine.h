#pragma once
// A resumable routine: a lazy value that owns its coroutine frame. Making one runs nothing; start it on a component
// (Component::StartRoutine) or `co_await` it from another routine, which costs no frame either way.
//
// A routine that is a method of a Tracked object pins that object, so `this` stays readable across waits.
// Take parameters by value, and never make a capturing lambda a coroutine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <source_location>

#include "engine/core/Tracked.h"

struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToParent : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        promise_type() = default;
        template <class Self, class... Rest>
            requires std::is_convertible_v<Self*, const Tracked*>
        explicit promise_type(Self& self, Rest&...) : owner(static_cast<const Tracked&>(self).Pin()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend(std::source_location where = std::source_location::current()) {
            source = where.function_name();
            return {};
        }
        ReturnToParent final_suspend() noexcept { return {}; }
        void return_void() {}
        // Logged; this routine ends and the one awaiting it goes on.
        void unhandled_exception() const;

        Shared<Tracked> owner;
        RoutineRun* run = nullptr;
        Frame parent;
        // Routines above this one in its chain.
        int depth = 0;
        const char* source = "";
    };

    // "No routine": tests false, and awaiting it goes on at once.
    Routine() = default;
    Routine(std::nullptr_t) {}
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame_); }

    // Awaiting uses the routine up.
    struct Awaited;
    Awaited operator co_await();

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Owns the child for the length of the wait, so that a stop unwinds it before its parent.
// Entering it counts as a step of the work that the chain does without waiting (see RoutineScheduler), and so does
// awaiting no routine.
struct Routine::Awaited {
    Routine child;

    bool await_ready() const;
    std::coroutine_handle<> await_suspend(Frame parent) const;
    void await_resume() const {}
};

inline Routine::Awaited Routine::operator co_await() { return {std::move(*this)}; }

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;
    // Set while the routine waits. A condition that fails later is rethrown in the routine, which it ends alone.
    RoutineRun* waiting = nullptr;

    // A condition that already holds costs no frame, but counts as a step as the entry of a child does.
    bool await_ready() const;
    void await_suspend(Routine::Frame frame);
    void await_resume() const;
};

Wait NextFrame();
// A timed wait resumes on a later frame even for 0 seconds.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Tested at once (no frame is lost when it already holds) and then once a frame. When it throws, the routine that
// waits ends as if its body had thrown.
Wait Until(std::function<bool()> condition);

// A started routine, owned by nobody: dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Unwinds its frames. A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;
    // Waits until it has ended or been stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

// Owns every started routine and resumes them once a frame, in the order started.
//
// No frame runs for ever: what one resumption does before it waits (with the routines that it starts, which run
// inside it) is counted in steps, a step being a child entered, no routine awaited, a condition that already holds or
// a routine started. Past kMostSteps every wait is taken as a frame's: the chain goes on in the next frame, and one
// error names it. A routine started inside kMostNested others, and a child entered below kDeepestChain routines, are
// past what the stack or the heap should hold: the first begins in the next frame, the second is not run at all.
// Real play stays far inside all three, so there they change nothing.
class RoutineScheduler {
public:
    static const std::int64_t kMostSteps;
    static const int kMostNested;
    static const int kDeepestChain;

    // The most that any resumption has reached since the last ResetPeaks, for measuring how near play comes.
    struct Peaks {
        std::int64_t steps = 0;
        int nested = 0;
        int chain = 0;
    };
    static Peaks ReachedPeaks();
    static void ResetPeaks();

    // Runs the routine at once, up to its first wait. `adopt` gets its handle before that.
    static RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& adopt);
    static void Step();
    static void StopAll();
    // The name of the routine being run, or "" between routines. Safe to read from any thread.
    static const char* Running();
};
