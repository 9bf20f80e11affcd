#include "drive/play/Play.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

#include "drive/play/FrameChecker.h"
#include "drive/play/Monkey.h"
#include "drive/play/Pilot.h"
#include "drive/play/RandomPolicy.h"
#include "drive/play/Reloader.h"
#include "drive/play/RunRecord.h"
#include "drive/play/skilled/SkilledPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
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
    report["wall_s"] =
        std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() * 100) / 100;
    report.update(details);
    return report;
}

bool RunPlay(PlayOptions options, int firstSeed, int lastSeed) {
    Log::SetPrintLevel(LogLevel::Error);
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
