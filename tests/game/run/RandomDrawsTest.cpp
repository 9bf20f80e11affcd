/*
 * Checks how cards and battles are drawn, with small pools built by hand. The card tests put
 * LoadedDice in place of chance, so that each expected card follows from the queued rolls, or from
 * the highest roll once the queue is empty. The battle test has no dice and checks only what must
 * hold for any pick.
 */
#include <deque>

#include "game/run/draw/CardGetter.h"
#include "game/run/draw/NextBattleConfigSelector.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using RandomDraws = EngineTest;

// Answers with the given rolls, then with the highest that each range allows.
struct LoadedDice final : IGameRandom {
    int Range(int min, int max) override {
        // The upper bound is exclusive, so max - 1 is the highest roll.
        if (rolls.empty()) return max - 1;
        const int roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    float Value() override { return 0; }

    std::deque<int> rolls;
};

Shared<CardConfig> CardOf(CardRarity rarity) {
    auto card = MakeShared<CardConfig>();
    card->CardRarity = rarity;
    return card;
}

TEST_F(RandomDraws, NormalCardsRaiseTheEpicChanceAndAnEpicResetsItForEveryDrawer) {
    const CardConfigList pool{CardOf(CardRarity::Normal), CardOf(CardRarity::Rare), CardOf(CardRarity::Epic)};
    const auto pity = MakeShared<SharedPityState>();
    const auto dice = MakeShared<LoadedDice>();
    const auto draw = [&] {
        // A new getter for each draw: what carries over between draws is only the shared pity and
        // the dice.
        CardGetter getter(CardAccess::Store, pool, dice, pity);
        getter.SetWeight({{CardRarity::Normal, 70}, {CardRarity::Rare, 25}, {CardRarity::Epic, 5}});
        return getter.GetCardData(1).front()->CardRarity;
    };
    // The bonus starts at -5 and takes the epic weight of 5 down to 0, so the highest roll ends on
    // Rare.
    EXPECT_EQ(draw(), CardRarity::Rare) << "even the best roll gives no epic at first";
    // This draw uses up both zeros, so the next rolls highest again and reaches Epic, because the
    // Normal card raised the bonus.
    dice->rolls = {0, 0};
    EXPECT_EQ(draw(), CardRarity::Normal);
    // Each source keeps its own bonus: the Store's draws leave this one at its start.
    EXPECT_EQ(pity->GetEpicBonus(CardAccess::Creature), -5);
    EXPECT_EQ(draw(), CardRarity::Epic);
    EXPECT_EQ(draw(), CardRarity::Rare);
}

TEST_F(RandomDraws, ADrawIsDistinctAsFarAsItCanBeAndKeepsItsRepeatsForLater) {
    const auto a = CardOf(CardRarity::Normal);
    const auto b = CardOf(CardRarity::Normal);
    const auto dice = MakeShared<LoadedDice>();
    CardGetter getter(CardAccess::Store, {a, b}, dice);
    dice->rolls = {0, 0, 0, 1};
    // Two cards can't fill three places, so both come once before one repeats.
    EXPECT_THAT(getter.GetCardData(3), ElementsAre(a, b, a));
    EXPECT_THAT(getter.GetCardData(1), ElementsAre(a));
    EXPECT_THAT(getter.GetCardData(1), ElementsAre(b));
    EXPECT_THAT(CardGetter(CardAccess::Store, {}).GetCardData(2), testing::IsEmpty());
}

TEST_F(RandomDraws, BattlesGrowStrongerAndNeverRepeatWhileThereIsAnother) {
    const auto battle = [] { return MakeShared<BattleConfig>(); };
    const auto chapter = MakeShared<MapConfigSO>();
    chapter->WeakEnemyPool = {battle()};
    chapter->StrongEnemyPool = {battle(), battle()};
    chapter->EliteEnemyPool = {battle(), battle()};
    NextBattleConfigSelector selector;
    EXPECT_EQ(selector.GetNext(chapter, BattleType::Normal, 1), chapter->WeakEnemyPool[0]);
    // The only weak battle comes again, as there is no other to give.
    EXPECT_EQ(selector.GetNext(chapter, BattleType::Normal, 2), chapter->WeakEnemyPool[0]);
    // With two battles in a pool, the next must be the other one. Normal picks fall between the
    // two elite ones, so the last battle has to be remembered for each type.
    for (int i = 0; i < 10; ++i) {
        const auto elite = selector.GetNext(chapter, BattleType::Elite, 3);
        const auto normal = selector.GetNext(chapter, BattleType::Normal, 3);
        EXPECT_NE(selector.GetNext(chapter, BattleType::Normal, 3), normal);
        EXPECT_NE(selector.GetNext(chapter, BattleType::Elite, 3), elite);
    }
    // The chapter has no boss battles, and an empty pool throws.
    EXPECT_THROW(selector.GetNext(chapter, BattleType::Boss, 0), std::logic_error);
}

} // namespace
