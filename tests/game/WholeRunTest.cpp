// Runs played from the menu by the driver's policies. A logged error fails them, as it does every test.

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "drive/FreezeWatch.h"
#include "drive/play/Play.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "game/battle/BattleManager.h"
#include "game/services/definitions/BattleConfig.h"
#include "support/EngineTest.h"

namespace {

// Long enough for a few battles and the rooms between them.
constexpr float kOpeningSeconds = 500;

class WholeRun : public EngineTest {
protected:
    static StateJson Play(const PlayOptions& options) {
        StateJson report = PlayRun(options);
        EXPECT_NE(report["outcome"], "stalled") << report.dump();
        EXPECT_FALSE(report["battles"].empty()) << report.dump();
        return report;
    }
};

TEST_F(WholeRun, ASkilledNewcomerPlaysFromTheTutorialToTheEnd) {
    const StateJson report = Play({.session = {.seed = 1}});
    EXPECT_EQ(report["battles"][0]["name"], "tutorial");
    EXPECT_GT(report["battles"].size(), 3u);
    EXPECT_GE(report["events"], 1) << "an event opened and an option chosen";
}

TEST_F(WholeRun, RandomMovesLeadToAnEnd) {
    for (const int seed : {2, 3}) Play({.session = {.seed = seed}, .policy = PolicyKind::random});
}

TEST_F(WholeRun, AMonkeyBreaksNothing) {
    for (const int seed : {4, 5}) {
        Play({.session = {.seed = seed, .touch = seed == 5},
              .policy = PolicyKind::monkey,
              .maxSeconds = kOpeningSeconds});
    }
}

TEST_F(WholeRun, ContinuingInEveryRoomChangesNothing) {
    const StateJson report = Play({.session = {.seed = 6}, .reload = true, .maxSeconds = 2 * kOpeningSeconds});
    // Continuing must not hold the run in its first room.
    std::set<std::string> fought;
    for (const auto& battle : report["battles"]) fought.insert(battle["name"].get<std::string>());
    EXPECT_GE(fought.size(), 2u) << report.dump();
}

TEST_F(WholeRun, CanBePlayedByTouchWithChoicesConfirmed) {
    const StateJson report =
        Play({.session = {.seed = 7, .touch = true}, .twoStep = true, .maxSeconds = kOpeningSeconds});
    EXPECT_GT(report["battles"].size(), 1u);
}

// With the mouse: each choice is picked first and then confirmed, by every kind of player.
TEST_F(WholeRun, TwoStepClicksBreakNothing) {
    const int seed = 8;
    for (const PolicyKind policy : {PolicyKind::skilled, PolicyKind::random, PolicyKind::monkey}) {
        Play({.session = {.seed = seed}, .policy = policy, .twoStep = true, .maxSeconds = kOpeningSeconds});
    }
    Play({.session = {.seed = seed}, .reload = true, .twoStep = true, .maxSeconds = kOpeningSeconds});
}

TEST_F(WholeRun, MemoryIsLevelFromRunToRun) {
    // The first run fills the caches of pictures, glyphs and sounds; after it the heap may only wander a little.
    constexpr double kWanderMb = 0.5;
    std::vector<double> heaps;
    for (const int seed : {12, 13, 14, 15}) {
        Play({.session = {.seed = seed}, .maxSeconds = kOpeningSeconds});
        const StateJson memory = MemoryInUse();
        if (!memory.contains("heap_mb")) GTEST_SKIP() << "the sanitizers' heap is theirs to check";
        heaps.push_back(memory["heap_mb"]);
    }
    EXPECT_LE(heaps.back(), heaps[1] + kWanderMb) << StateJson(heaps).dump();
}

TEST_F(WholeRun, TheSameSeedGivesTheSameRun) {
    const auto digest = [](int seed) {
        return Play({.session = {.seed = seed}, .maxSeconds = kOpeningSeconds / 2})["digest"];
    };
    const StateJson first = digest(8);
    EXPECT_NE(digest(9), first);
    // Again with the heap laid out otherwise: nothing may depend on where an object lies.
    std::vector<std::unique_ptr<char[]>> shifted;
    for (int i = 0; i < 2000; ++i) shifted.push_back(std::make_unique<char[]>(16 + i * 37 % 500));
    EXPECT_EQ(digest(8), first);
}

// Drawn as the window draws, frame after frame, each painted in parts over the last: every so often one is compared
// pixel for pixel with the same frame painted whole, and each frame that the pacing would have let rest may change
// only by standing motion. Menus, rooms, battles with their text and sheens, panels and pictures coming in are all met
// on the way; a skilled player and a monkey together reach most screens.
TEST_F(WholeRun, FramesPaintedInPartsMatchWholeOnesAndRestOnlyWhenStill) {
    constexpr int kCompareEvery = 6;
    // Drawing costs far more than stepping: these are short runs, into the first battle and about the menu's panels.
    constexpr float kSeconds = 60;
    for (const auto& [seed, policy] : {std::pair{23, PolicyKind::skilled}, std::pair{22, PolicyKind::monkey}}) {
        const StateJson report = PlayRun(
            {.session = {.seed = seed}, .policy = policy, .maxSeconds = kSeconds, .checkFrames = kCompareEvery});
        EXPECT_NE(report["outcome"], "stalled") << report.dump();
        const StateJson& checks = report["frame_checks"];
        EXPECT_GT(checks["compared"], 50) << checks.dump();
        EXPECT_GT(checks["rested"], 0) << checks.dump();
        EXPECT_EQ(checks["mismatches"], 0) << checks.dump();
        EXPECT_EQ(checks["unheard"], 0) << checks.dump();
    }
}

// Polishing an animation must not change a seeded game. Drawing more numbers for the look on every frame changes every
// wobble, flight and delay that the look draws, and the run must not notice; drawing more for the rules must show. This
// opening has speeches, which the battle waits for: drawn with the look, whether they are said would move the run.
TEST_F(WholeRun, WhatOnlyShapesTheLookSteersNoRule) {
    const auto digest = [](std::function<void()> disturb) {
        return Play(
            {.session = {.seed = 2}, .maxSeconds = kOpeningSeconds, .everyFrame = std::move(disturb)})["digest"];
    };
    const StateJson undisturbed = digest(nullptr);
    EXPECT_EQ(digest([] { LookRandom().Next(); }), undisturbed);
    EXPECT_NE(digest([] { Random().Next(); }), undisturbed) << "the opening draws no rule numbers";
}

// A frame that never ends, in the tutorial's battle: only the newcomer's seed 1 meets it.
void FreezeInTheTutorial() {
    const auto battle = BattleManager::Instance();
    if (!battle || !battle->Progress() || battle->Config()->name != "tutorial") return;
    for (volatile bool spinning = true; spinning;) {
    }
}

TEST_F(WholeRun, AFrozenRunIsToldWithWhereItWasAndTheNextSeedIsPlayed) {
    FreezeWatch::SetBudget(1);
    const ScopeExit restore([] { FreezeWatch::SetBudget(FreezeWatch::kDefaultBudgetSeconds); });
    const PlayOptions options{.maxSeconds = 60, .everyFrame = FreezeInTheTutorial};

    testing::internal::CaptureStdout();
    EXPECT_FALSE(RunPlay(options, 1, 2));
    std::vector<StateJson> lines;
    std::istringstream said(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(said, line);) lines.push_back(StateJson::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["seed"], 1);
    EXPECT_EQ(lines[0]["outcome"], "frozen");
    EXPECT_EQ(lines[0]["scene"], "Main");
    EXPECT_EQ(lines[0]["battle"], "tutorial");
    EXPECT_TRUE(lines[0].contains("turn") && lines[0].contains("room")) << lines[0].dump();
    EXPECT_EQ(lines[1]["seed"], 2);
    EXPECT_EQ(lines[1]["outcome"], "stopped") << lines[1].dump();

    // Played in this process, as a test plays, the freeze ends the process with the same report.
    EXPECT_EXIT(PlayRun({.session = {.seed = 1}, .everyFrame = FreezeInTheTutorial}),
                testing::ExitedWithCode(FreezeWatch::kFrozenStatus), "frozen: .*\"battle\":\"tutorial\"");
}

} // namespace
