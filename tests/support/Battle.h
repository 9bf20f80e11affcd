#pragma once
// The fixture for short scenarios on the real battle. Its cards are made from definitions of its own, so balancing
// never breaks a test. Any logged error fails the test, and so does a choice that the test did not script.
//
//   TEST_F(Battle, ThornsAnswerEveryStrike) {
//       auto wall = Plant({.row = 1, .col = 2}, {.health = 9}).With("Thron", 2);
//       auto biter = Enemy({.row = 2, .col = 2}, {.attack = 1, .strikes = 2, .health = 9});
//       EndTurn();
//       EXPECT_EQ(biter.Health(), 5);
//       EXPECT_TRUE(Play(SkillCard("SunArmor", {{"value", 3}}), wall));
//   }
//
// The board is 5 x 5, all lawn but the entry row. There is no deck, sun, draw or wave, and the battle is never won,
// unless the test says otherwise. It begins at the first call that needs it: change `setup` and give relics before
// that.

#include <deque>
#include <optional>

#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/GridManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "support/GameTest.h"
#include "support/Unit.h"

struct Stats {
    int attack = 0;
    int strikes = 1;
    int health = 10;
    int armor = 0;
    int range = 1;
    int cost = 0;
    bool xCost = false;
    bool boss = false;
    // Skill assets that the card has from the start, as those that act on entering the board must.
    // An enemy stands still unless it is given "Move".
    std::vector<std::string> skills;
    // For rules that ask for a certain type: these stats then replace its definition.
    std::optional<CardType> type;
    // The usage asset; a creature is planted by default.
    std::string usage;
};

class Battle : public GameTest {
protected:
    struct Opening {
        BattleConfig config;
        BattleEnvironmentSO field;
        std::vector<CardType> deck;
        int sun = 0;
        int income = 0;
        int firstDraw = 0;
        int draw = 0;
    };

    Battle();
    ~Battle() override;
    void Begin();
    // After a win: a new battle of the same `setup`, with the deck made anew.
    void BeginAnother();

    // Definitions, for decks, waves, summons and formulas.
    CardType DefinePlant(const Stats& stats = {});
    CardType DefineEnemy(const Stats& stats = {});
    CardType DefineSkillCard(const std::string& usageAsset, const Params& params = {}, const Stats& stats = {});
    void DefineFormula(CardType a, CardType b, CardType output);

    // These put a card straight onto a cell, as a summon does, and wait for what that sets off.
    Unit Plant(Spot spot, const Stats& stats = {}) { return Place(spot, DefinePlant(stats), false); }
    Unit Enemy(Spot spot, const Stats& stats = {}) { return Place(spot, DefineEnemy(stats), true); }
    Unit Place(Spot spot, CardType type, bool isEnemy);

    // These put a card into the hand.
    Unit Hold(CardType type);
    Unit PlantCard(const Stats& stats = {}) { return Hold(DefinePlant(stats)); }
    Unit SkillCard(const std::string& usageAsset, const Params& params = {}, const Stats& stats = {}) {
        return Hold(DefineSkillCard(usageAsset, params, stats));
    }

    // Picks a card from the hand, aims it at a cell or a unit (then at a second one) and waits until all is over.
    // False when the sun or the usage refuses; the card is then back in the hand.
    bool Play(const Unit& held, Spot target, std::optional<Spot> second = std::nullopt);
    // The answer to the next pick dialog, as places in its list. None cancels it.
    void WillPick(std::vector<int> indices) { picks_.push_back(std::move(indices)); }
    void GiveRelic(ItemType type);
    // A hit without an attacker.
    void Hurt(const Unit& target, int damage, AttackType type = AttackType::Normal);
    void Kill(const Unit& target);
    void EndTurn(int turns = 1);
    // Steps until nothing has been going on for a second. The calls above end with it.
    void Settle();

    Ref<CardGrid> Cell(Spot spot);
    Unit At(Spot spot) { return Cell(spot)->GetCardDriver(); }
    Ref<BattleManager> Manager();
    Ref<DeckManager> Deck() { return Manager()->DeckMgr; }
    int Sun() { return Manager()->GetSunCount(); }
    void SetSun(int sun) { Manager()->AddSunCount(sun - Sun()); }
    int Sanity() const;
    bool IsWon() const { return wins_ > 0; }
    // The piles list their top card last.
    std::vector<Unit> Hand() { return Units(Deck()->handManager->GetAllHandsCard()); }
    std::vector<Unit> DrawPile() { return Units(Deck()->drawPile->GetCards()); }
    std::vector<Unit> DiscardPile() { return Units(Deck()->discardPile->GetCards()); }
    std::vector<Unit> ExhaustPile() { return Units(Deck()->exhaustPile->GetCards()); }

    Opening setup;

private:
    static std::vector<Unit> Units(const std::vector<Shared<Card>>& cards) { return {cards.begin(), cards.end()}; }
    Shared<CardConfig> Define(const Stats& stats, int firstFreeNumber);
    bool IsBusy() const;
    void AnswerPickDialog();

    decltype(ConfigLoader::SkillSODic) shippedSkills_;
    decltype(ConfigLoader::CardConfigsDic) shippedCards_;
    std::deque<std::vector<int>> picks_;
    bool begun_ = false;
    int battles_ = 0;
    int wins_ = 0;
};
