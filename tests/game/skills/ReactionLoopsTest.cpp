// Reactions that could answer each other for ever: each must either be unable to close, or wait at least a frame on
// every trip round, and then the turn, the win and the reward must still come.

#include <map>

#include "engine/core/Time.h"
#include "framework/event/EventMgr.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/input/MyInput.h"
#include "support/Battle.h"

namespace {

// The Aloe's heal pass, as the pod carries it, on a plant that is not of the Aloe's own type.
const Params kSalve{{"armor", 2}, {"heal", 1}, {"interval", 0.1}};

// How often cards were reached, and whether one was reached twice within a frame.
struct FrameTally {
    void Note(const Card* card) {
        ++count;
        const auto [last, first] = lastFrame.try_emplace(card, Time::Frame());
        if (!first && last->second == Time::Frame()) twiceInAFrame = true;
        last->second = Time::Frame();
    }
    void Reset() {
        count = 0;
        twiceInAFrame = false;
    }

    int count = 0;
    bool twiceInAFrame = false;
    std::map<const Card*, std::int64_t> lastFrame;
};

class ReactionLoops : public Battle {
protected:
    ReactionLoops() {
        EventMgr::AddListener<GameEventMessage::OnCardHealed>(
            {this, [this](Shared<GameEventMessage::OnCardHealed> heal) { heals.Note(heal->targetCard.get()); }});
        EventMgr::AddListener<GameEventMessage::OnCardHurtResolved>(
            {this, [this](Shared<GameEventMessage::OnCardHurtResolved> hit) { hits.Note(hit->targetCard.get()); }});
    }

    Unit Pod(Spot spot) { return Plant(spot).With("Salve", kSalve); }
    // The heals in the next second of play, and whether a card was healed twice within one frame of it.
    std::pair<int, bool> HealsInASecond() {
        heals.Reset();
        StepSeconds(1);
        return {heals.count, heals.twiceInAFrame};
    }

    FrameTally heals;
    FrameTally hits;
};

// Socks turn the overheal into armour and the kettle turns a heal into armour, and armour starts the pass again. A pod
// alone under Socks once did so within one frame for ever.
TEST_F(ReactionLoops, APassNeverHealsItsOwnCardSoNoRelicMakesItAnswerItself) {
    struct Case {
        ItemType relic;
        int health;
        bool withFriend;
        int friendArmor;
    };
    for (const auto& [relic, health, withFriend, friendArmor] :
         {Case{ItemType::Socks, 10, false, 0}, Case{ItemType::Socks, 10, true, 1},
          Case{ItemType::Kettle, 5, true, 2}}) {
        SCOPED_TRACE(testing::Message() << EnumName(relic) << (withFriend ? " with a friend" : " alone"));
        GiveRelic(relic);
        const Unit other = withFriend ? Plant({1, 1}) : Unit();
        const Unit pod = Pod({1, 2});
        pod.Data().SetHealth(health);
        if (other) other.Data().SetHealth(health);
        EndTurn();
        EXPECT_EQ(pod.Health(), health);
        EXPECT_EQ(pod.Armor(), 2);
        if (other) {
            EXPECT_EQ(other.Health(), std::min(health + 1, 10));
            EXPECT_EQ(other.Armor(), friendArmor);
            Kill(other);
        }
        EXPECT_EQ(HealsInASecond().first, 0);
        RogueManager::Instance()->player->RemoveItem(relic);
        Kill(pod);
    }
}

TEST_F(ReactionLoops, TwoPodsUnderSocksHealEachOtherAFrameApartAndHoldUpNothing) {
    setup.config.turnList = {{}, {}};
    GiveRelic(ItemType::Socks);
    const Unit first = Pod({1, 1});
    const Unit second = Pod({1, 2});
    const Unit enemy = Enemy({3, 0});
    EndTurn();
    ASSERT_TRUE(Manager()->IsPlayerPhase());
    const auto [heals, twiceInAFrame] = HealsInASecond();
    EXPECT_GT(heals, 0) << "the pods stopped answering each other";
    // A heal every 0.1 s from each pod, give or take one at the edge of the second.
    EXPECT_LE(heals, 2 * 10 + 1);
    EXPECT_FALSE(twiceInAFrame);
    EndTurn();
    EXPECT_TRUE(first.IsOnBoard() && second.IsOnBoard());
    Kill(enemy);
    ASSERT_TRUE(IsWon());
    EXPECT_TRUE(StepUntil([] {
        const auto rooms = SceneSwitcher::Instance();
        return rooms->CurrentSceneType() == SceneType::CardOption && !rooms->IsSwitching() && MyInput::IsEnabled();
    }));
}

TEST_F(ReactionLoops, TwoPodsUnderTheKettleStopOnceBothAreWhole) {
    GiveRelic(ItemType::Kettle);
    const Unit first = Pod({1, 1});
    const Unit second = Pod({1, 2});
    first.Data().SetHealth(3);
    second.Data().SetHealth(3);
    EndTurn();
    StepSeconds(3);
    EXPECT_EQ(first.Health(), 10);
    EXPECT_EQ(second.Health(), 10);
    EXPECT_EQ(HealsInASecond().first, 0);
}

// Each strike of the gaze waits before it lands, and the ship that it drives back runs out of board.
TEST_F(ReactionLoops, AGazeAndAShipThatItDrivesBackTakeTurnsUntilTheEdge) {
    const Unit watcher = Plant({0, 0}, {.attack = 2}).With("Gaze");
    const Unit ship = Enemy({2, 0}, {.health = 99, .skills = {"Move"}})
                          .With("GhostShip", {{"HurtThreshold", 1}, {"HurtThresholdUp", 0}});
    EndTurn(2);
    EXPECT_EQ(ship.Where(), (Spot{4, 0}));
    EXPECT_FALSE(hits.twiceInAFrame);
    EXPECT_TRUE(watcher.IsOnBoard());
}

// A plant that strikes its own side, and a counter answered by a counter: each waits for its swing.
TEST_F(ReactionLoops, CountersBetweenTwoPlantsUnderTheRoundShieldWaitForTheirSwings) {
    GiveRelic(ItemType::SmallRoundShield);
    const Unit wild = Plant({0, 0}, {.attack = 1, .health = 90, .skills = {"WildAttack"}});
    const Unit ally = Plant({1, 0}, {.attack = 1, .health = 90});
    constexpr int kTurns = 16;
    EndTurn(kTurns);
    EXPECT_GT(90 - ally.Health(), kTurns) << "no counter was answered";
    EXPECT_FALSE(hits.twiceInAFrame);
    EXPECT_TRUE(wild.IsOnBoard() && ally.IsOnBoard());
}

// A death that hurts every enemy kills mines that would hurt their killer, but that hurt names no killer.
TEST_F(ReactionLoops, DeathsThatHurtUseUpTheCardsTheyKill) {
    GiveRelic(ItemType::CharonsAshes);
    const Unit plant = Plant({0, 0}, {.health = 1});
    const Unit mine = Plant({0, 1}, {.attack = 5, .health = 5, .skills = {"Mine"}});
    std::vector<Unit> enemies;
    for (int col = 0; col < 5; ++col)
        enemies.push_back(Enemy({3, col}, {.attack = 5, .health = 1, .skills = {"Mine"}}));
    Kill(plant);
    for (const Unit& enemy : enemies) EXPECT_FALSE(enemy.IsOnBoard());
    EXPECT_EQ(mine.Health(), 5);
}

} // namespace
