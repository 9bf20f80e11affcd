// Every shipped card that is not a creature, played on a busy board. The fixture fails on any logged error or stall.

#include "game/cards/Rules.h"
#include "game/cards/usage/TwoStepUsage.h"
#include "game/services/GameManager.h"
#include "game/services/input/MyInput.h"
#include "support/Battle.h"

namespace {

// Each side has two places, for cards that need a pair of targets. kLawn is left empty, and
// SetTheTable() makes kWaste unplantable.
constexpr Spot kPlant{1, 1}, kOtherPlant{1, 2}, kEnemy{2, 1}, kOtherEnemy{3, 2}, kLawn{0, 4}, kWaste{0, 3};

class SkillCardSweep : public Battle {
protected:
    // Defines three types, starts the battle once and then, for each shipped card, lays the board
    // anew, plays the card and ends the turn. Input and errors are checked inside the loop, so
    // that a failure is reported under the name of the card that caused it.
    void PlayEveryCard() {
        plant_ = DefinePlant({.attack = 2, .health = 9, .armor = 4, .range = 3});
        frail_ = DefinePlant({.attack = 1, .health = 1, .range = 3});
        enemy_ = DefineEnemy({.attack = 1, .health = 5, .skills = {"Move"}});
        // Gives merging cards a valid pair among the plants on the board.
        DefineFormula(plant_, frail_, plant_);
        // Two turns for each card, since some end one themselves, and still no win.
        setup.config.turnList.resize(2 * shipped_.size());
        Begin();
        int played = 0;
        for (const auto& config : shipped_) {
            SCOPED_TRACE(config->name);
            const std::string usage = config->cardUsageConfig->ScriptObject;
            SetTheTable();
            // These three ask for a card from a list, and the answer has to be ready before the
            // play.
            if (usage == "U_RouRuoZhanJi" || usage == "U_YaoWuZhuShe" || usage == "U_YuZhiBiLei") WillPick({0});
            const bool wasPlayed = PlayOnFirstTarget(Hold(config->CardType));
            EXPECT_EQ(wasPlayed, usage != "U_Unnamable");
            played += wasPlayed;
            EndTurn();
            EXPECT_TRUE(MyInput::IsEnabled());
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
        // With an empty list of cards the loop would check nothing and still pass.
        EXPECT_GT(played, 0);
    }

private:
    static std::vector<Shared<const CardConfig>> ShippedCards() {
        std::vector<Shared<const CardConfig>> cards;
        for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
            // Cards without a usage are left out as well, since PlayEveryCard() reads the usage of
            // each one it gets.
            if (config->CardClass != CardClass::Creature && config->cardUsageConfig) cards.push_back(config);
        }
        return cards;
    }

    static Unit Put(Spot spot, CardType type, bool isEnemy) {
        return CardFactory::CreateCardAtGrid(type, spot.row, spot.col, isEnemy);
    }

    // Undoes whatever the last card did to the board and the piles. The statuses are spread over
    // both sides so that cards which look for one find it.
    void SetTheTable() {
        GridManager::Instance()->CleanAllCards();
        Deck()->discardPile->Clear();
        Deck()->drawPile->InitPile({CardFactory::CreateCard(plant_), CardFactory::CreateCard(frail_)});
        // A frame passes between clearing the board and filling the same cells again.
        Step();
        Put(kPlant, plant_, false).With("Venom", 2).With("Thron").With("Buffer");
        Put(kOtherPlant, frail_, false).With("Electricity");
        Put({0, 0}, plant_, false);
        Put(kEnemy, enemy_, true).With("Venom", 2).With("Freeze").With("Electricity");
        Put(kOtherEnemy, enemy_, true).With("Thron").With("Ice");
        Put({2, 4}, enemy_, true).With("OctAttach");
        // Set every time, because a card may have made the cell plantable in the round before.
        Cell(kWaste)->gridType = GridType::UnPlantable;
        // One rake without Exhaust and one with it, so both kinds of pick have a candidate.
        SkillCard("Rake");
        SkillCard("Rake").With("Exhaust");
        SetSun(5);
    }

    bool PlayOnFirstTarget(const Unit& held) {
        // Such a card needs two targets in one play: a pair of plants is tried first, then a pair
        // of enemies.
        if (std::dynamic_pointer_cast<Game::Cards::Usage::TwoStepUsage>(held.card->Usage)) {
            return Play(held, kPlant, kOtherPlant) || Play(held, kEnemy, kOtherEnemy);
        }
        // Stops at the first target that accepts the card, so it is played at most once. The waste
        // cell comes last, for cards that refuse all the others.
        return std::ranges::any_of(std::array{kPlant, kEnemy, kOtherPlant, kLawn, kWaste},
                                   [&](Spot target) { return Play(held, target); });
    }

    // Filled when the fixture is built, before the test defines types of its own, so those never
    // join the loop, and the loop does not walk a map that is still growing.
    const std::vector<Shared<const CardConfig>> shipped_ = ShippedCards();
    CardType plant_{}, frail_{}, enemy_{};
};

TEST_F(SkillCardSweep, EveryCardPlaysOut) { PlayEveryCard(); }

// The listener stays for the whole sweep. One frame after each card is used it empties the board,
// so an effect that waited finds its targets gone. SetTheTable() fills the board again for the
// next card.
TEST_F(SkillCardSweep, EveryEffectEndsQuietlyWhenTheBoardVanishesDuringItsFirstWait) {
    EventMgr::AddListener<GameEventMessage::OnCardUsed>(
        {this, [] { GameManager::Instance()->WaitToNextFrame([] { GridManager::Instance()->CleanAllCards(); }); }});
    PlayEveryCard();
}

} // namespace
