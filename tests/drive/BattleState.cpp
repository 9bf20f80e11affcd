/*
 * Turns the running battle into JSON for the driver. DescribeBattle first makes sure that there is
 * a battle, then fills in its keys through one helper for each place that holds cards. Hand,
 * board, coming wave and picked card share Describe and may add keys of their own, while the piles
 * list card types alone.
 */
#include "drive/BattleState.h"

#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/GameProgressManager.h"
#include "game/battle/GridManager.h"
#include "game/battle/states/StateDisplay.h"
#include "game/cards/CardDriver.h"

namespace {

StateJson Describe(const Card& card) {
    const CardData& data = *card.cardData;
    StateJson state{{"type", EnumName(data.CardType)}, {"enemy", data.IsEnemy}, {"cost", data.DisplaySunCostText()}};
    // Other cards lack these four keys altogether, so a reader must not count on them.
    if (data.IsCreature()) {
        state.update({{"attack", data.AttackDamage()},
                      {"strikes", data.AttackMultiplier()},
                      {"health", data.Health()},
                      {"armor", data.Defence()}});
    }
    // Set before the loop, so a card without skills still shows an empty object.
    state["skills"] = StateJson::object();
    for (const auto& entry : data.SkillEntries) state["skills"][entry.soName] = entry.layer;
    return state;
}

StateJson DescribeHand(const HandManager& hand) {
    StateJson cards = StateJson::array();
    for (const auto& driver : hand.Drivers()) {
        // The reference is used up before the next emplace_back, which may move the elements.
        StateJson& card = cards.emplace_back(Describe(*driver->Card()));
        card["name"] = driver->Object()->name;
        card["playable"] = driver->IsAbleToDisplay();
    }
    return cards;
}

StateJson DescribeBoard(const GridManager& board) {
    StateJson cards = StateJson::array();
    for (const auto& driver : board.GetAllCardDrivers()) {
        StateJson& card = cards.emplace_back(Describe(*driver->Card()));
        card["row"] = driver->TargetGrid()->Row;
        card["col"] = driver->TargetGrid()->Col;
    }
    return cards;
}

StateJson DescribeWave(const EnemyGenerator::Wave& wave) {
    StateJson cards = StateJson::array();
    for (const auto& [col, card] : wave) {
        // Empty slots are left out, so an entry's index is not its column: cards in columns 0 and
        // 2 give two entries, with "col" 0 and 2.
        if (card) cards.emplace_back(Describe(*card))["col"] = col;
    }
    return cards;
}

StateJson DescribePile(const CardPileDisplayer& pile) {
    StateJson types = StateJson::array();
    // Keeps the pile's order and its duplicates.
    for (const auto& card : pile.GetCards()) types.push_back(EnumName(card->cardData->CardType));
    return types;
}

} // namespace

void DescribeBattle(StateJson& state) {
    const auto battle = BattleManager::Instance();
    // Stands before the first write, and guards the progress read below.
    if (!battle || !battle->Progress()) return;
    const DeckManager& deck = *battle->DeckMgr;
    const auto& picked = battle->GetFSM().GetState<StateDisplay>()->Selected();
    state["battle"] = battle->Config()->name;
    state["turn"] = battle->Progress()->CurrentTurnNum();
    state["sun"] = battle->GetSunCount();
    state["hand"] = DescribeHand(*deck.handManager);
    // Null when no card is picked, so the key is there throughout a battle.
    state["picked"] = picked ? Describe(*picked) : StateJson();
    state["piles"] = {{"draw", DescribePile(*deck.drawPile)},
                      {"discard", DescribePile(*deck.discardPile)},
                      {"exhaust", DescribePile(*deck.exhaustPile)}};
    state["board"] = DescribeBoard(*GridManager::Instance());
    state["coming"] = DescribeWave(EnemyGenerator::Instance()->NextList());
}
