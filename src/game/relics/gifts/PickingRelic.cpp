/*
 * Gathers candidates from the player's deck, shows them in the selection dialog and hands the
 * picks to a callback. The tag and removal offers are both built on Offer, whose routine lasts
 * until the selection has ended.
 */
#include "game/relics/gifts/PickingRelic.h"

#include "game/cards/deck/CardInventory.h"
#include "game/cards/deck/DeckUtils.h"
#include "game/run/RogueManager.h"

namespace Game::ITEM::Logic {

// The cards, hint and callback are taken by value, since the routine goes on using its arguments
// after the caller has moved on.
Routine PickingRelic::Offer(CardList cards, SortType sort, int least, int most, std::string hint,
                            Callback<void(const CardList&)> onPicked) {
    const auto dialog = UICardDisplayManager::Instance();
    if (!dialog || cards.empty()) co_return;
    const auto selection = dialog->OpenForSelection(cards, onPicked, sort, least, most, hint);
    co_await selection->Ended();
}

Routine PickingRelic::OfferTag(std::string_view tagClass, const std::string& skillAsset, int most, std::string hint) {
    // The skill's name is captured as a copy because the picks come after this function has
    // returned; tagClass is used up before that.
    return Offer(DeckCreaturesWithout(tagClass), SortType::ByRarity, 0, most, std::move(hint),
                 [skillAsset](const CardList& picks) { DeckUtils::AddSkillToCards(picks, skillAsset, true); });
}

Routine PickingRelic::OfferRemoval(int count, std::string hint) {
    // The count is both least and most, so it should not exceed the size of the deck.
    return Offer(DeckCards(), SortType::ByType, count, count, std::move(hint), {this, &PickingRelic::RemoveFromDeck});
}

PickingRelic::CardList PickingRelic::DeckCards() {
    return RogueManager::Instance()->GetPlayerCardInventory()->GetCard();
}

PickingRelic::CardList PickingRelic::DeckCreaturesWithout(std::string_view skillClass) {
    return Filtered(DeckCards(), [&](const Shared<Card>& card) {
        return card->cardData->IsCreature() && !card->SkillManager->IsContainsSkill(skillClass);
    });
}

void PickingRelic::RemoveFromDeck(const CardList& picks) {
    CardDataList entries;
    for (const auto& card : picks) entries.push_back(card->cardData);
    RogueManager::Instance()->GetPlayerCardInventory()->RemoveCardsByReference(entries);
    TriggerEffectFeedback();
}

} // namespace Game::ITEM::Logic
