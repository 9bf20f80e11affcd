/*
 * Pins the seeded random generator, the run seed manager and the integer modifier stack to literal
 * results. A run seed, a name and a counter kept for that name compose each seed, so restoring the
 * counters continues a run. The stack feeds a value through its passes, ordered by priority and
 * then by key.
 */
#include <gmock/gmock.h>

#include "game/services/IntValueCaculator.h"
#include "game/services/seeds/RunSeedManager.h"
#include "game/services/seeds/SeededGameRandom.h"

namespace {

// Saved runs depend on these exact numbers.
TEST(Seeds, TheArithmeticNeverChanges) {
    EXPECT_EQ(SeededGameRandom(0).NextUInt(), 1085196063);
    EXPECT_EQ(RunSeedManager::GetStableHash("abc"), 440920331);
    EXPECT_EQ(RunSeedManager::GetStableHash("沼😀"), 172516278);
    EXPECT_EQ(RunSeedManager::ComposeSeed(-7, "event", 3), 904981901);

    // One generator serves all the checks below, so adding, removing or reordering a draw can
    // change the later numbers.
    SeededGameRandom random(42);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_EQ(random.Range(-100, 100), -55);
    // The value is a whole multiple of 2^-24, about 0.619 here, which a float holds exactly, so
    // plain equality works.
    EXPECT_EQ(random.Value(), 10383934 * 0x1p-24f);
    std::vector list{0, 1, 2, 3, 4};
    random.Shuffle(list);
    EXPECT_THAT(list, testing::ElementsAre(3, 4, 1, 0, 2));
}

TEST(Seeds, ARestoredRunDrawsWhatTheUninterruptedOneWould) {
    RunSeedManager::Init(99);
    EXPECT_EQ(RunSeedManager::NextSeed("event"), RunSeedManager::ComposeSeed(99, "event", 0));
    // Drawing for "store" must not advance the counter of "event", whose next draw uses 1.
    RunSeedManager::NextSeed("store");
    const RunRandomSaveData saved = RunSeedManager::CaptureSaveData();
    const int next = RunSeedManager::NextSeed("event");
    EXPECT_EQ(next, RunSeedManager::ComposeSeed(99, "event", 1));

    RunSeedManager::Init(99, saved);
    EXPECT_EQ(RunSeedManager::NextSeed("event"), next);
    EXPECT_THROW(RunSeedManager::NextSeed(" "), std::invalid_argument);
}

TEST(ModifierStack, PassesRunByPriorityThenKeyAndAKeyHoldsOnePass) {
    const auto append = [](int digit) { return [digit](int value) { return value * 10 + digit; }; };
    IntValueCaculater stack;
    stack.AddPass("tempPower", 1, append(3));
    stack.AddPass("Ketchup", 0, append(1));
    stack.AddPass("Power", 1, append(2));
    // 9 becomes 91, then 912, then 9123: "Power" precedes "tempPower" at equal priority although
    // it was added later.
    EXPECT_EQ(stack.GetResult(9), 9123);
    stack.AddPass("Ketchup", 2, append(4));
    stack.RemovePass("Power");
    EXPECT_THROW(stack.AddPass("", 0, append(5)), std::invalid_argument);
    // "Ketchup" moved to priority 2 and "Power" is gone, so 9 becomes 93, then 934.
    EXPECT_EQ(stack.GetResult(9), 934);
}

TEST(ModifierStack, MultiplyingRoundsHalvesToEven) {
    IntValueCaculater stack;
    stack.UpsertPass({.Key = "more", .Mode = IntValueCaculater::PassMode::Multiply, .MultiplyValue = 1.5f});
    // 4.5 goes to 4, 7.5 to 8 and -1.5 to -2; rounding halves up would give 5 and -1.
    EXPECT_EQ(stack.GetResult(3), 4);
    EXPECT_EQ(stack.GetResult(5), 8);
    EXPECT_EQ(stack.GetResult(-1), -2);
}

} // namespace
