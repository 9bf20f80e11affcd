// Every shipped creature is played onto a busy board, acts for three turns and dies, once for each side.

#include "engine/scene/Scene.h"
#include "game/cards/CardFactory.h"
#include "game/cards/description/CardDescriber.h"
#include "game/cards/usage/GridIndicator.h"
#include "game/run/GameBattleState.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "support/Battle.h"

namespace {

constexpr int kTurns = 3;
// The sweep is split up so that its parts can run side by side.
constexpr int kParts = 4;

class CreatureSweep : public Battle, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // The creatures are gathered before the first DefinePlant call, so the helper plants defined
    // here and in SetUp cannot be in the list. The turn list is sized for all creatures although a
    // part plays about a quarter: 10 creatures give 31 entries, while part 0 plays indices 0, 4
    // and 8 and ends 9 turns.
    CreatureSweep() {
        for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
            if (config->CardClass == CardClass::Creature) creatures.push_back(type);
        }
        setup.deck.assign(4, DefinePlant());
        setup.config.turnList.resize(creatures.size() * kTurns + 1);
    }

    // Laid out for a plant on (1, 2), and mirrored for an enemy on (3, 2).
    void Crowd(bool isEnemy) {
        // isAlly == isEnemy turns "on the creature's side" into the enemy flag: for a plant an
        // ally passes false and an opponent true, for an enemy the reverse. Rows mirror about row
        // 2, so (0, 2) becomes (4, 2).
        const auto put = [&](Spot spot, bool isAlly, CardType type) {
            CardFactory::CreateCardAtGrid(type, isEnemy ? 4 - spot.row : spot.row, spot.col, isAlly == isEnemy);
        };
        put({0, 2}, true, shooter_);
        put({1, 1}, true, slime_);
        put({0, 0}, true, watcher_);
        put({2, 1}, false, biter_);
        put({3, 2}, false, brute_);
        put({2, 3}, false, slime_);
    }

    // Deaths may leave new cards behind.
    void KillEverything() {
        const auto board = GridManager::Instance();
        // Each round kills what stands now and settles before looking again, so cards left by a
        // death fall in the next round. Five rounds cap a creature that keeps leaving successors;
        // the cells still filled then fail the check that follows.
        for (int round = 0; round < 5 && !board->GetAllCardDrivers().empty(); ++round) {
            for (const auto& driver : board->GetAllCardDrivers()) {
                if (driver) driver->StartRoutine(driver->OnDeadCoroutine());
            }
            Settle();
        }
        StepSeconds(0.5f);
    }

    // The counters are static and one battle serves a whole part, so a leftover from one creature
    // would carry over into the next.
    void ExpectNothingLeftBehind() {
        for (const auto& cell : GridManager::Instance()->grids) EXPECT_TRUE(cell->IsEmpty());
        EXPECT_THAT(Scene::FindComponents<Game::Cards::Skill::GridIndicator>(), testing::IsEmpty());
        EXPECT_EQ(GameBattleState::SmallShroomFieldCount, 0);
        EXPECT_EQ(GameBattleState::BankShroomFieldCount, 0);
        EXPECT_EQ(GameBattleState::ElectrostaticInductionCount, 0);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    std::vector<CardType> creatures;

private:
    CardType shooter_, slime_, watcher_, biter_, brute_;

    void SetUp() override {
        shooter_ = DefinePlant({.attack = 1, .range = 4});
        slime_ = DefinePlant({.health = 3, .skills = {"Hatch"}});
        watcher_ = DefinePlant({.skills = {"Revenge", "Contagion"}});
        biter_ = DefineEnemy({.attack = 1, .health = 20, .armor = 2, .skills = {"ThreeAttack", "Bristle"}});
        brute_ = DefineEnemy({.attack = 1, .health = 12, .skills = {"Move", "BruteForce"}});
    }
};

TEST_P(CreatureSweep, EachIsPlayedActsAndDies) {
    const auto [isEnemy, part] = GetParam();
    Begin();
    const auto player = RogueManager::Instance()->player->data;
    for (std::size_t i = part; i < creatures.size(); i += kParts) {
        SCOPED_TRACE(EnumName(creatures[i]));
        // Damage taken during earlier creatures' turns would otherwise add up over the shared
        // battle.
        player->SetHealth(player->MaxHealth());
        Crowd(isEnemy);
        SetSun(99);
        const Unit creature = isEnemy ? Place({3, 2}, creatures[i], true) : Hold(creatures[i]);
        if (!isEnemy) ASSERT_TRUE(Play(creature, {1, 2}));
        EndTurn(kTurns);
        // A brace still in the text means that a placeholder was not filled in.
        for (const auto& line : creature.card->describer->GetDescriberMessage()) {
            EXPECT_THAT(line.Content, testing::Not(testing::HasSubstr("{")));
        }
        if (creature.IsOnBoard()) Kill(creature);
        KillEverything();
        ExpectNothingLeftBehind();
    }
}

// Two sides times four parts give eight tests, Plants0 to Plants3 and Enemies0 to Enemies3.
INSTANTIATE_TEST_SUITE_P(Shipped, CreatureSweep, testing::Combine(testing::Bool(), testing::Range(0, kParts)),
                         [](const auto& test) {
                             return fmt::format("{}{}", std::get<0>(test.param) ? "Enemies" : "Plants",
                                                std::get<1>(test.param));
                         });

} // namespace
