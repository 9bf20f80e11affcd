#include "drive/play/Play.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "drive/FreezeWatch.h"
#include "drive/play/FrameChecker.h"
#include "drive/play/Monkey.h"
#include "drive/play/Pilot.h"
#include "drive/play/RandomPolicy.h"
#include "drive/play/Reloader.h"
#include "drive/play/RunRecord.h"
#include "drive/play/skilled/SkilledPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventMgr.h"
#include "game/run/SaveManager.h"
#include "game/run/SceneDataBridge.h"
#include "game/services/saves/UserSaveManager.h"
#include "game/services/settings/GameSettings.h"

namespace {

constexpr float kMonkeySeconds = 20 * 60;
constexpr int kNewcomerEvery = 10;
// A battle this long is going nowhere: an enemy that no plant can reach, or one that does no harm facing a plant that
// does none. A player leaves it for the menu and fights it again, differently.
constexpr int kHopelessTurns = 30;
constexpr int kMostAttempts = 3;

std::unique_ptr<Policy> MakePolicy(const PlayOptions& options) {
    if (options.policy == PolicyKind::skilled) return std::make_unique<SkilledPolicy>(options.session.seed);
    return std::make_unique<RandomPolicy>(options.session.seed);
}

// Through the settings window, as a player would. Settings kept in the saves folder from an earlier run may have it
// chosen already, and then the arrow towards it is not shown.
void ChooseTwoStepClicks(GameSession& game) {
    game.ClickWhenShown("Settings");
    if (!GameSettings::UseMobileClickType) game.ClickWhenShown("click_type_Left");
    game.ClickWhenShown("SettingClose");
}

// Returns the outcome. A stall is thrown as a DriveError.
std::string PlayToTheEnd(GameSession& game, const RunRecord& record, const PlayOptions& options) {
    const bool monkeyPlays = options.policy == PolicyKind::monkey;
    const float limit = options.maxSeconds == 0 && monkeyPlays ? kMonkeySeconds : options.maxSeconds;
    const auto policy = MakePolicy(options);
    Pilot pilot(game, *policy);
    Monkey monkey(game, pilot, options.session.seed);
    Reloader reloader(game);

    if (options.twoStep) ChooseTwoStepClicks(game);
    if (!monkeyPlays) game.ClickWhenShown(options.continueSaved && SaveManager::Exists() ? "Continue" : "NewGame");
    int attempts = 0;
    while (record.Outcome().empty() || Scene::ActiveName() != SceneNames::kMenu) {
        if (limit > 0 && record.Seconds() >= limit) return record.Outcome().empty() ? "stopped" : record.Outcome();
        record.CheckResponsive();
        if (monkeyPlays) {
            monkey.Act();
            continue;
        }
        record.CheckProgress();
        if (options.reload) reloader.ReloadIfDue();
        if (record.Turn() >= kHopelessTurns && attempts < kMostAttempts && GameSession::CanAct()) {
            ++attempts;
            policy->TryAnotherWay();
            reloader.Restart();
            continue;
        }
        pilot.Act();
    }
    return record.Outcome();
}

double Megabytes(double bytes) { return std::round(bytes / (1 << 20) * 10) / 10; }

// A worker that has said nothing for this long, though the watch inside it should have spoken after half a minute,
// is taken to be frozen where the watch could not see it. No run takes half as long.
constexpr int kLongestSilenceMs = 30 * 60 * 1000;

// In a worker, on its watching thread: the frozen run's line, and then the worker ends.
void ReportFrozenRun(const StateJson& where) {
    StateJson report{{"seed", where.value("seed", 0)}, {"outcome", "frozen"}};
    for (const auto& [key, value] : where.items()) {
        if (key != "seed") report[key] = value;
    }
    const std::string line = report.dump() + "\n";
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
}

bool PlaySeeds(PlayOptions options, int firstSeed, int lastSeed) {
    bool finished = true;
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
        options.session.seed = seed;
        StateJson report = PlayRun(options);
        report.update(MemoryInUse());
        std::cout << report.dump() << std::endl;
        if (report["outcome"] == "stalled") finished = false;
    }
    return finished;
}

// Plays from `firstSeed` on in a process of its own and passes on its lines. Returns the seed after the last one
// that it reported, and whether all went well.
std::pair<int, bool> PlayInAWorker(const PlayOptions& options, int firstSeed, int lastSeed) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw DriveError("cannot make a pipe for a worker");
    std::cout.flush();
    const pid_t player = getpid();
    const pid_t worker = fork();
    if (worker < 0) throw DriveError("cannot start a worker");
    if (worker == 0) {
        // Whoever kills the play kills its game, as kills does to test the saves.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != player) _exit(EXIT_FAILURE);
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        FreezeWatch::SetReporter(ReportFrozenRun);
        try {
            const bool finished = PlaySeeds(options, firstSeed, lastSeed);
            std::exit(finished && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            std::cerr << "mirefold-drive: " << error.what() << '\n';
            std::exit(EXIT_FAILURE);
        }
    }
    close(ends[1]);

    int next = firstSeed;
    bool fine = true;
    bool silent = false;
    bool toldFrozen = false;
    std::string pending;
    for (;;) {
        pollfd ready{ends[0], POLLIN, 0};
        if (poll(&ready, 1, kLongestSilenceMs) == 0) {
            silent = true;
            kill(worker, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            std::cout << line << std::endl;
            const StateJson report = StateJson::parse(line, nullptr, false);
            if (report.is_discarded()) continue;
            next = std::max(next, report.value("seed", next) + 1);
            const std::string outcome = report.value("outcome", "");
            if (outcome == "stalled" || outcome == "frozen") fine = false;
            toldFrozen = toldFrozen || outcome == "frozen";
        }
    }
    close(ends[0]);
    int status = 0;
    waitpid(worker, &status, 0);
    if (silent) {
        std::cout << StateJson{{"seed", next}, {"outcome", "frozen"}, {"reason", "the worker fell silent"}}.dump()
                  << std::endl;
        return {next + 1, false};
    }
    // A worker that ended of its own accord has played all that it could.
    if (WIFEXITED(status) && WEXITSTATUS(status) != FreezeWatch::kFrozenStatus) {
        return {lastSeed + 1, fine && WEXITSTATUS(status) == EXIT_SUCCESS};
    }
    if (WIFSIGNALED(status)) {
        std::cout << StateJson{{"seed", next}, {"outcome", "crashed"}, {"signal", WTERMSIG(status)}}.dump()
                  << std::endl;
        ++next;
    } else if (!toldFrozen) {
        std::cout << StateJson{{"seed", next}, {"outcome", "frozen"}}.dump() << std::endl;
        ++next;
    }
    return {next, false};
}

} // namespace

StateJson MemoryInUse() {
    StateJson memory = StateJson::object();
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (statm >> pages >> resident) memory["rss_mb"] = Megabytes(static_cast<double>(resident * sysconf(_SC_PAGESIZE)));
    // The sanitizers keep a heap of their own, of which this knows nothing.
    const auto heap = mallinfo2();
    if (heap.uordblks > 0) memory["heap_mb"] = Megabytes(static_cast<double>(heap.uordblks + heap.hblkhd));
    return memory;
}

StateJson PlayRun(const PlayOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    const int errorsBefore = Log::ErrorCount();
    StateJson report{{"seed", options.session.seed}};
    FreezeWatch::ClearNotes();
    FreezeWatch::Note("seed", options.session.seed);
    RoutineScheduler::ResetPeaks();
    EventMgr::ResetDeepest();
    StateJson details;
    {
        RunRecord record;
        GameSession game(options.session);
        std::optional<FrameChecker> frames;
        if (options.checkFrames > 0) frames.emplace(game, options.checkFrames);
        game.onFrame = [&record, &options, &frames] {
            record.Watch();
            if (frames) frames->Watch();
            if (options.everyFrame) options.everyFrame();
        };
        if (options.session.seed % kNewcomerEvery != 1) {
            UserSaveManager::Update([](UserSaveData& user) { user.tutorialCompleted = true; });
        }
        try {
            report["outcome"] = PlayToTheEnd(game, record, options);
        } catch (const DriveError& stall) {
            report["outcome"] = "stalled";
            report["reason"] = stall.what();
            details["state"] = ReadGameState();
            details["clickable"] = GameSession::Clickable();
        }
        record.Summarise(report, details);
        if (frames) frames->Summarise(report);
    }
    // Counted once the game is gone, since closing it can go wrong too.
    report["errors"] = Log::ErrorCount() - errorsBefore;
    // How near the run came to the bounds that keep a frame from running for ever.
    const RoutineScheduler::Peaks peaks = RoutineScheduler::ReachedPeaks();
    report["peaks"] = {
        {"steps", peaks.steps}, {"nested", peaks.nested}, {"chain", peaks.chain}, {"messages", EventMgr::Deepest()}};
    report["wall_s"] =
        std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() * 100) / 100;
    report.update(details);
    return report;
}

bool RunPlay(const PlayOptions& options, int firstSeed, int lastSeed) {
    Log::SetPrintLevel(LogLevel::Error);
    bool finished = true;
    for (int next = firstSeed; next <= lastSeed;) {
        const auto [after, fine] = PlayInAWorker(options, next, lastSeed);
        finished = finished && fine;
        next = after;
    }
    return finished;
}
