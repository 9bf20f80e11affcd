/*
 * Gathers the data of the friendly creatures in the run's deck and in the battle, then changes
 * health on that data directly. A place that does not exist at the moment is passed over, so
 * outside a battle just the deck is reached.
 */
#include "game/cards/deck/FriendlyPlantStatModifier.h"

#include "engine/core/Lists.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeckManager.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardDriver.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"

CardDataList FriendlyPlantStatModifier::EnumerateAllFriendlyCreatureCardDatas() {
    CardDataList all;
    const auto add = [&all](const Shared<CardData>& data) {
        // The same data may turn up in two places. Without this test a bonus of 3 would be added
        // to it twice, giving 6.
        if (data->IsFriendlyCreature() && !Contains(all, data)) all.push_back(data);
    };
    const auto addCards = [&add](const std::vector<Shared<Card>>& cards) {
        for (const auto& card : cards) add(card->cardData);
    };

    if (const auto run = RogueManager::Instance(); run && run->player && run->player->data) {
        std::ranges::for_each(run->player->GetCards(), add);
    }
    const auto battle = BattleManager::Instance();
    if (!battle) return all;
    const auto deck = battle->DeckMgr;
    if (deck && deck->handManager) addCards(deck->handManager->GetAllHandsCard());
    if (const auto board = GridManager::Instance()) {
        for (const auto& driver : board->GetAllCardDrivers()) add(driver->Card()->cardData);
    }
    if (deck && deck->drawPile) addCards(deck->drawPile->GetCards());
    if (deck && deck->discardPile) addCards(deck->discardPile->GetCards());
    return all;
}

void FriendlyPlantStatModifier::RetrofitAllFriendlyPlantsForMaxHpBonusAdded(int delta) {
    if (delta == 0) return;
    for (const auto& data : EnumerateAllFriendlyCreatureCardDatas()) {
        // With a delta of 3, a creature at 4 of 5 gets a maximum of 8 and then a health of 7, so
        // the damage it has taken stays the same.
        data->MaxHealth += delta;
        data->SetHealth(data->Health() + delta);
    }
}

void FriendlyPlantStatModifier::ClampAllFriendlyPlantsHealthToMax() {
    for (const auto& data : EnumerateAllFriendlyCreatureCardDatas()) {
        // Health 7 with a maximum of 5 becomes 5; health 3 stays 3.
        data->SetHealth(std::min(data->Health(), data->MaxHealth));
    }
}
