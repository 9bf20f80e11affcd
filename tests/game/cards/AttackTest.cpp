/*
 * Plays out attacks on the board and checks who is struck, how often and for how much. Units are
 * placed by column and lane, the turn is ended, and the tests read health, board presence or the
 * trace of events, with 10 as the health of units that set none. The last two tests leave the
 * rules for the slow motion on a hit, which changes the global time scale and has to give it back.
 */
#include "engine/core/Time.h"
#include "game/cards/CardRules.h"
#include "game/cards/skill/HitSlowMotion.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Attacking = CardRules;

TEST_F(Attacking, EachStrikeSeeksTheFirstOpponentInRange) {
    const Unit archer = Plant({0, 2}, {.attack = 2, .strikes = 3, .range = 3});
    const Unit ally = Plant({1, 2});
    const Unit first = Enemy({2, 2}, {.health = 2});
    const Unit second = Enemy({3, 2}, {.health = 1});
    const Unit beyond = Enemy({4, 2});
    const auto attack = CS_Attack::GetAttackSkill(archer.card);
    attack->OnAttackTarget.Add(
        [](Ref<CardDriver> target) { trace.push_back(fmt::format("hit {}", target->Data().Health())); });
    attack->OnKillAction.Add([] { trace.emplace_back("kill"); });
    EndTurn();
    // The health in each entry is the one before the damage, so the target event comes ahead of
    // the loss. The third strike finds no one, because the remaining enemy is 4 columns away and
    // the range is 3.
    EXPECT_THAT(trace, ElementsAre("hit 2", "kill", "hit 1", "kill"));
    EXPECT_EQ(ally.Health(), 10);
    EXPECT_EQ(beyond.Health(), 10);
    // The attack moves the archer, so it has to be back on its own cell when the turn is over.
    EXPECT_LT(glm::distance(archer->Position(), Cell(archer)->Position()), 1e-4f);
}

TEST_F(Attacking, ModesChooseTheLanesOfStrikesAndOfThePreview) {
    const Unit archer = Plant({0, 0}, {.attack = 1, .range = 2});
    const Unit ahead = Enemy({1, 0});
    const Unit aside = Enemy({2, 1});
    const auto attack = CS_Attack::GetAttackSkill(archer.card);
    // The arguments are a lane offset and a number of strikes. Lane -1 is off the board and yields
    // nothing, -1 cancels the single strike straight ahead, and the next lane gets 2 strikes,
    // which take aside from 10 to 8.
    attack->AddAttackMode(-1, 1);
    attack->AddAttackMode(0, -1);
    attack->AddAttackMode(1, 2);
    EndTurn();
    EXPECT_EQ(ahead.Health(), 10);
    EXPECT_EQ(aside.Health(), 8);
    EXPECT_THAT(attack->GetAttackRangeList(Cell(archer)), ElementsAre(Cell({1, 1}), Cell({2, 1})));
    // From column 3 a range of 2 would reach column 5, which is past the board, so one cell
    // remains.
    EXPECT_THAT(attack->GetAttackRangeList(Cell({3, 0})), ElementsAre(Cell({4, 1})));
}

TEST_F(Attacking, AHarmlessCardStrikesOnlyWhenItMust) {
    const Unit harmless = Plant({0, 0});
    Enemy({1, 0}).With("Witness");
    EndTurn();
    EXPECT_THAT(trace, IsEmpty());
    harmless.Data().MustAttackEven0Damage = true;
    EndTurn();
    // A strike of 0 damage still raises both hurt events, which is how the trace tells it from no
    // strike at all.
    EXPECT_THAT(trace, ElementsAre("OnHurt", "OnAfterHurt"));
}

TEST_F(Attacking, AnAttackerKilledInMidAttackStops) {
    const Unit wall = Plant({1, 2}).With("Spikes");
    const Unit biter = Enemy({2, 2}, {.attack = 1, .strikes = 4, .health = 2});
    EndTurn();
    // Each bite costs the biter 1 health through the spikes. It dies after the second of its 4
    // strikes, so the wall loses 2 and not 4.
    EXPECT_EQ(wall.Health(), 8);
    EXPECT_FALSE(biter.IsOnBoard());
}

TEST_F(Attacking, TramplingCarriesSpareDamageDownTheWholeLane) {
    Plant({0, 0}, {.attack = 7}).With("Trample");
    Plant({0, 1}, {.attack = 7});
    Enemy({1, 0}, {.health = 2});
    const Unit ally = Plant({2, 0});
    const Unit second = Enemy({3, 0}, {.health = 2, .armor = 1});
    const Unit third = Enemy({4, 0});
    Enemy({1, 1}, {.health = 2});
    const Unit untouched = Enemy({2, 1});
    EndTurn();
    EXPECT_EQ(ally.Health(), 10);
    EXPECT_FALSE(second.IsOnBoard());
    // Of 7 damage the first enemy absorbs 2 and the second 3, armour included, which leaves 2 for
    // the third. The ally between them is passed over. The plant in lane 1 lacks Trample, so its
    // spare damage is lost.
    EXPECT_EQ(third.Health(), 8);
    EXPECT_EQ(untouched.Health(), 10);
}

TEST_F(Attacking, SlowMotionEndsEvenWithoutItsAttacker) {
    const Unit attacker = Plant({0, 0});
    const Unit target = Enemy({1, 0});
    Start(CS_Attack::PlayAttackAnimationAndHit(attacker.Driver(), target.Driver(), 1));
    ASSERT_TRUE(StepUntil([] { return Time::Scale() < 1; }));
    // The attacker goes while time is slowed, so restoring the speed must not depend on the
    // attacker or on its animation finishing.
    attacker->Object()->Destroy();
    StepSeconds(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Attacking, SlowMotionIsExtendedByHitsAndYieldsToANewerSpeed) {
    Begin();
    HitSlowMotion::Trigger();
    StepSeconds(0.2f);
    HitSlowMotion::Trigger();
    StepSeconds(0.2f);
    // This is 0.4 seconds after the first trigger but only 0.2 after the second, which restarted
    // the wait.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Time::SetScale(1.25f);
    StepSeconds(0.2f);
    // A speed set during slow motion wins: when the wait runs out it must not be overwritten with
    // the speed from before the hit.
    EXPECT_EQ(Time::Scale(), 1.25f);

    HitSlowMotion::Trigger();
    Time::SetScale(0.5f);
    HitSlowMotion::Trigger();
    StepSeconds(0.4f);
    // The second trigger has to take 0.5 as the speed to return to, not the 1.25 remembered by the
    // first.
    EXPECT_EQ(Time::Scale(), 0.5f);

    Time::SetScale(2);
    HitSlowMotion::Trigger();
    // At double speed a trigger changes nothing, not even for a moment.
    EXPECT_EQ(Time::Scale(), 2);
}
