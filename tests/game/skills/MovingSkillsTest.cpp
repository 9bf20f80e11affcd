/*
 * Covers how cards change cells: marching, pushing, vaulting, reeling in, prowling and changing
 * lanes, with the outlines that announce a move. Enemies advance towards row 0, so a smaller row
 * means a step forward and a larger one a step back. Tests place the units, end turns and compare
 * cells, and where a move is announced they read the outlines before ending the turn that carries
 * it out.
 */
#include "engine/scene/Scene.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/usage/GridIndicator.h"
#include "support/Battle.h"

namespace {

using MovingSkills = Battle;

// The cells that are outlined as somebody's next move.
std::vector<Spot> Previews() {
    std::vector<Spot> spots;
    for (const auto& outline : Scene::FindComponents<Game::Cards::Skill::GridIndicator>()) {
        spots.push_back({outline->TargetGrid()->Row, outline->TargetGrid()->Col});
    }
    return spots;
}

TEST_F(MovingSkills, ASlowMarcherAnnouncesEachStepATurnAhead) {
    auto slug = Enemy({4, 2}, {.skills = {"Move"}}).With("MoveSlow", {{"gap", 3}});
    const auto note = [&] { return slug.card->SkillManager->Find("CS_MoveSlow")->GetVal<std::string>("NextAction"); };
    // Each pair is what shows before its turn ends: the slug steps on the first turn, waits two,
    // and steps again on the fourth. The two notes read "moves next turn" and "stays still next
    // turn".
    for (const auto [row, movesNext] : {std::pair{4, true}, {3, false}, {3, false}, {3, true}, {2, false}}) {
        EXPECT_EQ(slug.Where().row, row);
        EXPECT_EQ(note(), movesNext ? "下回合移动" : "下回合静止");
        EXPECT_EQ(Previews(), (movesNext ? std::vector<Spot>{{row - 1, 2}} : std::vector<Spot>{}));
        EndTurn();
    }
}

TEST_F(MovingSkills, TheWhirlwindBlowsWholeLanesBackAndPreviewsFollow) {
    auto front = Enemy({2, 0}, {.skills = {"Move", "MoveSlow"}});
    auto back = Enemy({3, 0});
    auto cornered = Enemy({3, 1});
    Enemy({4, 1});
    auto boss = Enemy({2, 2}, {.boss = true});
    auto wind = Plant({0, 4}, {.skills = {"Whirlwind"}});
    // The back enemy has to clear (3, 0) before the front one can take it. In the next lane the
    // last row is taken, so nobody there can move.
    EXPECT_EQ(front.Where().row, 3);
    EXPECT_EQ(back.Where().row, 4);
    EXPECT_EQ(cornered.Where().row, 3);
    EXPECT_EQ(boss.Where().row, 2);
    EXPECT_FALSE(wind.IsOnBoard());
    // The outline belongs to the new place: from row 3 the next step leads to row 2, not to row 1
    // as before the gust.
    EXPECT_EQ(Previews(), (std::vector<Spot>{{2, 0}}));
}

TEST_F(MovingSkills, EachBlockedMarcherAnswersInItsOwnWay) {
    auto shoved = Plant({2, 0});
    auto brute = Enemy({3, 0}, {.skills = {"Move", "BruteForce"}});
    Plant({2, 1}).With("稳重");
    auto held = Enemy({3, 1}, {.skills = {"Move", "BruteForce", "Stilts"}});
    auto bewitched = Plant({2, 2});
    auto witch = Enemy({3, 2}, {.skills = {"Move", "Bewitch"}});
    auto host = Enemy({2, 3}, {.attack = 1});
    auto ghost = Enemy({3, 3}, {.skills = {"Move", "Possess", "Haunt"}});
    // One lane for each answer: the brute trades places with the plant, the heavy plant holds even
    // against force and stilts, the witch spends itself to turn the plant into a marching enemy,
    // and the ghost vanishes into its host for one more strike.
    EndTurn();
    EXPECT_EQ(brute.Where().row, 2);
    EXPECT_EQ(shoved.Where().row, 3);
    EXPECT_EQ(held.Where().row, 3);
    EXPECT_TRUE(bewitched.Data().IsEnemy && bewitched.Has("Move"));
    EXPECT_FALSE(witch.IsOnBoard() || ghost.IsOnBoard());
    EXPECT_EQ(host.Strikes(), 2);
}

TEST_F(MovingSkills, TheVaulterLosesItsStrideWithItsOneVault) {
    auto hurdle = Plant({2, 0});
    auto vaulter = Enemy({4, 0}, {.skills = {"Move", "Stilts"}});
    EndTurn();
    // Two rows in the first turn, with the plant left behind on row 3; the second turn brings a
    // single step.
    EXPECT_EQ(vaulter.Where().row, 2);
    EXPECT_EQ(hurdle.Where().row, 3);
    EndTurn();
    EXPECT_EQ(vaulter.Where().row, 1);
}

TEST_F(MovingSkills, FrenzyNeedsABlockAndAKillInOneTurn) {
    Plant({2, 0}, {.health = 2});
    auto frenzied = Enemy({3, 0}, {.attack = 2, .skills = {"Move", "Frenzy"}});
    Plant({1, 1}, {.health = 2});
    auto unblocked = Enemy({3, 1}, {.attack = 2, .skills = {"Move", "Frenzy"}});
    EndTurn();
    // Both end on row 2 for different reasons: the blocked one kills and then steps into the freed
    // cell, the other has used its step before its kill and gets no second one.
    EXPECT_EQ(frenzied.Where().row, 2);
    EXPECT_EQ(unblocked.Where().row, 2);
}

TEST_F(MovingSkills, TheFisherReelsInOnlyWhatIsLightAndHasRoom) {
    auto caught = Plant({0, 0});
    auto heavy = Plant({0, 1}).With("稳重");
    auto near = Plant({3, 2});
    for (const int col : {0, 1, 2}) Enemy({4, col}).With("Angle");
    EndTurn();
    EXPECT_EQ(caught.Where().row, 1);
    EXPECT_EQ(heavy.Where().row, 0);
    // The cell it would be pulled into is the fisher's own.
    EXPECT_EQ(near.Where().row, 3);
}

TEST_F(MovingSkills, TheChargeDoublesOneStrikeAheadOfHardSkinAndCostsATurn) {
    auto wall = Plant({1, 0}, {.health = 30}).With("HardSkin", 3);
    auto rammer = Enemy({4, 0}, {.attack = 4, .skills = {"Move", "Ram"}});
    // The charge deals 4 x 2 - 3 = 5; doubling after the skin would give 2. The second turn passes
    // without a strike, and the third deals a plain 4 - 3 = 1.
    for (const int health : {25, 25, 24}) {
        EndTurn();
        EXPECT_EQ(wall.Health(), health);
    }
    Kill(wall);
    EndTurn();
    EXPECT_EQ(rammer.Where().row, 1);
}

TEST_F(MovingSkills, ABrokenUmbrellaEnragesOnlyOnce) {
    auto reader = Enemy({4, 0}, {.attack = 1, .health = 5, .armor = 2, .skills = {"Move"}})
                      .With("TornUmbrella", {{"step", 1}, {"attack", 3}, {"hp", 4}});
    // The hit takes the 2 armour and 1 health, then the rage adds 4 health and 3 attack: 8 and 4.
    // Breaking the new armour again would give 12 and 7 if the rage repeated.
    Hurt(reader, 3);
    reader->AddDefence(1);
    Hurt(reader, 1);
    EndTurn();
    EXPECT_EQ(reader.Attack(), 4);
    EXPECT_EQ(reader.Health(), 8);
    EXPECT_EQ(reader.Where().row, 2);
}

TEST_F(MovingSkills, TheGazeStrikesEveryStepUntilItsOwnerBreaks) {
    auto watcher = Plant({0, 4}, {.attack = 2, .health = 3}).With("Gaze").With("Fragile", {{"LoseVal", 1}});
    auto first = Enemy({4, 0}, {.skills = {"MoveFast"}});
    auto second = Enemy({4, 1}, {.skills = {"MoveFast"}});
    EndTurn();
    // Three strikes cost the watcher its 3 health: two fall on the first runner's two steps, and
    // the third on the second runner's first step, whose other step goes unpunished.
    EXPECT_EQ(first.Health(), 6);
    EXPECT_EQ(second.Health(), 8);
    EXPECT_FALSE(watcher.IsOnBoard());
}

TEST_F(MovingSkills, AProwlerGoesWhereItShowedAndKeepsToTheMiddleRows) {
    auto prowler = Enemy({4, 2}, {.skills = {"Prowl"}});
    for (const int col : {0, 1, 2, 3, 4}) Plant({2, col});
    for (int turn = 0; turn < 8; ++turn) {
        ASSERT_EQ(Previews().size(), 1u);
        const Spot from = prowler.Where(), shown = Previews().front();
        // Read before the turn ends, since the prowler trades places with whoever stands there. An
        // empty cell compares as an empty Unit on both sides.
        const Unit occupant = At(shown);
        EndTurn();
        EXPECT_EQ(prowler.Where(), shown);
        EXPECT_THAT(shown.row, testing::AnyOf(2, 3));
        EXPECT_EQ(At(from), occupant);
    }
    Kill(prowler);
    EXPECT_THAT(Previews(), testing::IsEmpty());
}

TEST_F(MovingSkills, ALaneChangerWaitsOutItsGapAndCannotShiftWhatIsHeavy) {
    Tune("ChangeLane", {{"gap", 2}});
    // In column 0 there is one lane to change to, so the outcome does not hang on a choice of
    // side.
    auto free = Enemy({3, 0}, {.skills = {"ChangeLane"}});
    auto penned = Enemy({2, 0}, {.skills = {"ChangeLane"}});
    Enemy({2, 1}).With("稳重");
    EndTurn();
    EXPECT_EQ(free.Where().col, 0);
    EndTurn();
    EXPECT_EQ(free.Where().col, 1);
    EXPECT_EQ(penned.Where().col, 0);
}

} // namespace
