/*
 * Applies one change to the data of all the battle's temporary cards, and only then refreshes the
 * views in hand, so that they show the new costs.
 */
#include "game/relics/costs/CostRelic.h"

#include "game/battle/DeckManager.h"
#include "game/battle/HandManager.h"

namespace Game::ITEM::Logic {

void CostRelic::ApplyToBattle() {
    ChangeCosts([this](CardData& data) { Discount(data); });
}

void CostRelic::ChangeCosts(const std::function<void(CardData&)>& change) {
    const auto deck = DeckManager::Instance();
    if (!deck) return;
    for (const auto& card : deck->GetAllTempCards()) change(*card->cardData);
    for (const auto& held : deck->handManager->Drivers()) held->CardView()->RefreshView();
}

} // namespace Game::ITEM::Logic
