/*
 * Stamps the start of the running frame in an atomic, which a detached thread polls. Past the
 * budget, that thread prints the notes, hands them to the reporter and ends the process. The notes
 * are shared under a mutex, the rest through atomics.
 */
#include "drive/FreezeWatch.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/core/Routine.h"

namespace {

using WatchClock = std::chrono::steady_clock;

constexpr auto kLookEvery = std::chrono::milliseconds(500);
constexpr std::int64_t kNoFrame = -1;

std::atomic<std::int64_t> frameBeganAt{kNoFrame};
std::atomic<double> budgetSeconds{FreezeWatch::kDefaultBudgetSeconds};
std::atomic<FreezeWatch::Reporter> reporter{nullptr};
// After a fork the child has no watching thread of its own until it starts one.
std::atomic<pid_t> watchedProcess{0};

std::mutex notesLock;
StateJson notes = StateJson::object();

std::int64_t Ticks() { return WatchClock::now().time_since_epoch().count(); }

void WriteAll(int file, const std::string& text) {
    // write may take part of the text, so the loop goes on from there; it gives up on an error.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t now = write(file, text.data() + written, text.size() - written);
        if (now <= 0) return;
        written += static_cast<std::size_t>(now);
    }
}

void TellOnStandardError(const StateJson& where) {
    WriteAll(STDERR_FILENO, "mirefold-drive: frozen: " + where.dump() + "\n");
}

[[noreturn]] void ReportFreeze(double seconds) {
    StateJson where;
    {
        // Held just for the copy, so the slow reporting below runs without the lock.
        const std::lock_guard hold(notesLock);
        where = notes;
    }
    where["frozen_s"] = std::round(seconds * 10) / 10;
    where["routine"] = RoutineScheduler::Running();
    TellOnStandardError(where);
    if (const FreezeWatch::Reporter report = reporter.load()) report(where);
    // Skips static destructors and exit handlers, which would run while the game's thread is still
    // busy with the same state.
    _exit(FreezeWatch::kFrozenStatus);
}

void Watch() {
    for (;;) {
        std::this_thread::sleep_for(kLookEvery);
        // Read once, so a frame that ends meanwhile cannot put kNoFrame into the sum below.
        const std::int64_t began = frameBeganAt.load();
        if (began == kNoFrame) continue;
        const double seconds = std::chrono::duration<double>(WatchClock::duration(Ticks() - began)).count();
        if (seconds > budgetSeconds.load()) ReportFreeze(seconds);
    }
}

} // namespace

void FreezeWatch::SetBudget(double seconds) { budgetSeconds = seconds; }

void FreezeWatch::SetReporter(Reporter report) { reporter = report; }

FreezeWatch::Frame::Frame() {
    // exchange returns the process that last started a thread. A forked child inherits its
    // parent's number, finds it different from its own and starts a thread; its later frames find
    // their own number and start none.
    if (watchedProcess.exchange(getpid()) != getpid()) std::thread(Watch).detach();
    frameBeganAt = Ticks();
}

FreezeWatch::Frame::~Frame() { frameBeganAt = kNoFrame; }

void FreezeWatch::Note(const std::string& key, StateJson value) {
    const std::lock_guard hold(notesLock);
    notes[key] = std::move(value);
}

void FreezeWatch::ClearNotes() {
    const std::lock_guard hold(notesLock);
    notes = StateJson::object();
}
