/*
 * Puts cards with named skills on the board, ends turns and compares sun, health, armour, coins
 * and layers with totals worked out by hand. Plant(), Enemy() and With() build the scene,
 * EndTurn() plays it through, and the returned handles are read afterwards. Where a skill has to
 * stop, the tests kill its bearer and go on with the same battle, so later numbers rest on the
 * turns before them. One test swaps the shared pool of plants for its own and has to put it back.
 */
#include "engine/core/ScopeExit.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/CardPoolSO.h"
#include "support/Battle.h"

namespace {

using TurnSkills = Battle;

// The first death must change nothing, because the second hoarder still stands: the sun reaches 5
// over three turns. Once that one is dead too, the next turn ends with 2, so nothing of the 5 is
// carried over.
TEST_F(TurnSkills, SunIsKeptUntilTheLastHoarderDies) {
    auto first = Plant({0, 0}, {.skills = {"Hoard"}});
    auto second = Plant({0, 1}, {.skills = {"Hoard"}});
    Plant({0, 2}).With("Glow", {{"value", 0}});
    EndTurn(2);
    Kill(first);
    EndTurn();
    EXPECT_EQ(Sun(), 1 + 2 + 2);
    Kill(second);
    EndTurn();
    EXPECT_EQ(Sun(), 2);
}

// The 6 is 2 armour for each of the 3 sun that the producer makes. The 50 set by hand must not
// count, or the armour would be far higher. Adding both cards leaves open which of them receives
// it.
TEST_F(TurnSkills, TheSunWardCountsTheSunMadeBeforeItActs) {
    auto ward = Plant({0, 0}, {.skills = {"SlowAttack"}}).With("SunWard", {{"value", 2}});
    auto flower = Plant({0, 1}).With("Producer", {{"value", 3}});
    SetSun(50);
    EndTurn();
    EXPECT_EQ(ward.Armor() + flower.Armor(), 6);
}

TEST_F(TurnSkills, TheMarigoldPaysUpToItsCapAndSaysWhatIsLeft) {
    auto marigold = Plant({0, 0}).With("Coins", {{"value", 3}, {"cap", 7}});
    const auto purse = RogueManager::Instance()->player->data;
    const auto description = [&] {
        return marigold.card->SkillManager->Find("CS_Marigold")->GetCardSkillInfo()->GetDescription();
    };
    const int before = purse->Money();
    EXPECT_THAT(description(), testing::HasSubstr("还剩7"));
    // Both numbers are running totals. With a cap of 7 the payments are 3, 3, 1 and 0, so the
    // third is cut to what is left, and the fourth turn shows that an empty marigold pays nothing
    // and stays at zero.
    for (const auto [paid, left] : {std::pair{3, 4}, {6, 1}, {7, 0}, {7, 0}}) {
        EndTurn();
        EXPECT_EQ(purse->Money() - before, paid);
        EXPECT_THAT(description(), testing::HasSubstr(fmt::format("还剩{}", left)));
    }
}

// The enemy's 3 layers bite for 3, drop to 2, bite again for 2 and end at 1. The plant carries
// venom as well but falls only from 10 to 8; a second bite would have left it at 7.
TEST_F(TurnSkills, TheVenomBellMakesOnlyTheEnemiesVenomBiteAgain) {
    Plant({0, 0}, {.skills = {"VenomBell"}});
    const auto poisoned = Enemy({3, 0}, {.health = 20}).With("Venom", 3);
    const auto clean = Enemy({3, 1});
    const auto plant = Plant({0, 1}).With("Venom", 2);
    EndTurn();
    EXPECT_EQ(poisoned.Health(), 20 - 3 - 2);
    EXPECT_EQ(poisoned.Layers("Venom"), 1);
    EXPECT_EQ(clean.Health(), 10);
    EXPECT_EQ(plant.Health(), 8);
}

TEST_F(TurnSkills, TheSaltSowerFoulsTheDiscardPileWithAtLeastOneWither) {
    for (const auto [value, withers] : {std::pair{0, 1}, {2, 2}}) {
        SCOPED_TRACE(value);
        // Emptied for each case, so that the count holds only what this sower adds. The sower is
        // killed at the end of the case, which frees its cell and keeps it from sowing in the next
        // one.
        Deck()->discardPile->Clear();
        const auto sower = Enemy({3, 0}).With("SowSalt", {{"value", value}});
        EndTurn();
        EXPECT_EQ(DiscardPile().size(), withers);
        for (const Unit& card : DiscardPile()) EXPECT_EQ(card.Type(), CardType::Wither);
        Kill(sower);
    }
}

// The three single points and the 2 armour from Salve at the end of the turn make four gains, so
// the plants go from 1 to 5. Healing by the point would give 6. The aloe and the enemy stay at 1.
TEST_F(TurnSkills, EveryGainOfArmourIsOneHealingPassThatSkipsAloes) {
    auto aloe = Plant({0, 0}, {.type = CardType::aloe}).With("Salve", {{"armor", 2}, {"heal", 1}});
    const std::array patients{aloe, Plant({0, 1}), Plant({1, 1}), Enemy({3, 3})};
    for (const Unit& patient : patients) patient.Data().SetHealth(1);
    for (int gain = 0; gain < 3; ++gain) aloe->AddDefence(1);
    EndTurn();
    EXPECT_EQ((std::array{aloe.Health(), patients[1].Health(), patients[2].Health(), patients[3].Health()}),
              (std::array{1, 5, 5, 1}));
}

// The small plant has 2 of 4, the large one 12 of 40. The nurse picks the large one, whose share
// is 30% against 50%, and lifts it to 15. The rod picks it too, but for having 15 against 2; by
// share it would choose the small one.
TEST_F(TurnSkills, TheNurseGoesByShareOfHealthAndTheRodByAmount) {
    auto small = Plant({0, 0}, {.health = 4});
    auto large = Plant({0, 1}, {.health = 40});
    small.Data().SetHealth(2);
    large.Data().SetHealth(12);
    Plant({0, 2}).With("Nurse", {{"Value", 3}});
    Enemy({4, 0}).With("LightningRod", {{"value", 1}});
    // The turn is started directly and watched frame by frame, because the checks belong to a
    // moment in the middle of it. Settle() then lets the rest run out.
    Manager()->EndMyTurn();
    EXPECT_TRUE(StepUntil([&] { return large.Health() == 15; }));
    EXPECT_EQ(large.Layers("Electricity"), 1);
    Settle();
}

// With the inductor alive, 4 layers lose just one in a turn. After its death the 3 that remain go
// all at once, not down to 2.
TEST_F(TurnSkills, ElectricityLingersUnderInductionAndArmsARadishInTheHand) {
    auto inductor = Plant({0, 0}, {.skills = {"Induction"}});
    auto radish = PlantCard({.skills = {"Retain"}}).With("Lodestone", {{"value", 2}});
    auto charged = Enemy({4, 0}, {.health = 30}).With("Electricity", 4);
    EndTurn();
    EXPECT_EQ(charged.Layers("Electricity"), 3);
    EXPECT_EQ(radish.Armor(), 2);
    Kill(inductor);
    EndTurn();
    EXPECT_EQ(charged.Layers("Electricity"), 0);
}

// One shroom stands before the tea arrives and one comes after it, since the effect must reach
// both. It must also be taken back from both when the tea dies.
TEST_F(TurnSkills, TeaQuickensThePlayersShroomsWhileItStands) {
    auto before = Plant({0, 0}, {.type = CardType::SmallShroom});
    auto enemy = Enemy({4, 0}, {.type = CardType::ScaredyShroom});
    auto tea = Plant({0, 1}, {.skills = {"TeaScent"}});
    auto after = Place({0, 2}, CardType::ScaredyShroom, false);
    EXPECT_TRUE(before.Has("QuickAttack") && after.Has("QuickAttack"));
    EXPECT_FALSE(enemy.Has("QuickAttack") || tea.Has("QuickAttack"));
    Kill(tea);
    StepSeconds(1);
    EXPECT_FALSE(before.Has("QuickAttack") || after.Has("QuickAttack"));
}

// With a count of 2, one plant becomes two and then four, and the third turn adds none, so the
// copies do not start again with a full count.
TEST_F(TurnSkills, BuddingHalvesItsWayToAnEndAndNeedsSoil) {
    Tune("Budding", {{"RestCopyCount", 2}});
    Plant({1, 2}, {.skills = {"Budding"}});
    for (const std::size_t plants : {2, 4, 4}) {
        EndTurn();
        EXPECT_EQ(GridManager::Instance()->GetAllFriendCardDriver().size(), plants);
    }
    GridManager::Instance()->CleanAllCards();
    Settle();
    Plant({3, 0}, {.skills = {"Budding"}});
    Plant({3, 1});
    auto neighbour = Plant({2, 0});
    EndTurn(2);
    // Row 4 is the only free side, and no plant may bud there. The two blocked turns cost no
    // copies, because a bud still appears once the neighbour's cell is free.
    EXPECT_FALSE(At({4, 0}));
    Kill(neighbour);
    EndTurn();
    EXPECT_TRUE(At({2, 0}));
}

TEST_F(TurnSkills, ASproutBecomesAnotherPlantOrWaitsWhenThereIsNone) {
    auto sprout = Plant({0, 0}, {.skills = {"Sprout"}, .type = CardType::Sprouts});
    const auto pool = CardPoolMgr::GetConfig(CardAccess::Creature);
    // The lambda holds its own copy of the list, taken before the pool is overwritten. The pool is
    // shared configuration, so without this the shortened list would reach later tests.
    const ScopeExit restore([pool, shipped = pool->cards] { pool->cards = shipped; });
    pool->cards = {ConfigLoader::CardConfigsDic[CardType::Sprouts]};
    EndTurn();
    EXPECT_TRUE(sprout.IsOnBoard());

    const CardType grown = DefinePlant();
    pool->cards.push_back(ConfigLoader::CardConfigsDic[grown]);
    EndTurn();
    EXPECT_EQ(At({0, 0}).Type(), grown);
    EXPECT_THAT(ExhaustPile(), testing::IsEmpty());
}

// Two turns use up the 2 health although 3 armour is there to take the loss. The second EndTurn
// has to finish even though the acting card dies during it.
TEST_F(TurnSkills, BurningBloodIgnoresArmourAndMayEndTheTurnInDeath) {
    auto zealot = Plant({1, 0}, {.health = 2, .armor = 3, .skills = {"BurnBlood", "Loop"}});
    auto target = Enemy({2, 0});
    EndTurn(2);
    EXPECT_FALSE(zealot.IsOnBoard());
    EXPECT_EQ(target.Health(), 9);
}

} // namespace
