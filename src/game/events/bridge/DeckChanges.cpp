/*
 * Changes cards of the run's deck in place and makes the change visible. Announce wakes the
 * inventory's listeners and then hands the cards to Show, which only animates them; AddTag
 * animates without waking those listeners. Transform draws its replacements through
 * EventEffectBridge, so they come from the event stream. Apart from Curses and Show, the functions
 * here rely on a card or a current player that the caller has made sure of.
 */
#include "game/events/bridge/DeckChanges.h"

#include "engine/core/Lists.h"
#include "game/card_ui/CardTweenPanel.h"
#include "game/cards/Card.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/events/bridge/EventEffectBridge.h"
#include "game/run/Player.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/ConfigLoader.h"

namespace DeckChanges {

namespace {

using Configs = std::vector<Shared<CardConfig>>;

Configs PoolCards(CardAccess access, const std::vector<CardClass>& classes) {
    const auto pool = CardPoolMgr::GetConfig(access);
    if (!pool) return {};
    return Filtered(pool->cards, [&](const auto& config) { return Contains(classes, config->CardClass); });
}

Configs KinOf(CardClass cardClass) {
    // Skill and grid cards count as one kind, so either may turn into the other; a class not named
    // here also lands in that pool.
    if (cardClass == CardClass::Status) return Curses();
    if (cardClass == CardClass::Creature) return PoolCards(CardAccess::Creature, {CardClass::Creature});
    return PoolCards(CardAccess::Skill, {CardClass::Skill, CardClass::Grid});
}

} // namespace

Configs Curses() {
    Configs curses;
    for (const auto& [type, config] : ConfigLoader::CardConfigsDic) {
        if (config->CardClass == CardClass::Status) curses.push_back(config);
    }
    return curses;
}

void Show(const Cards& cards) {
    const auto panel = CardTweenPanel::Instance();
    if (panel && !cards.empty()) panel->CardEnterPileTween(cards, CardTweenPanel::InventoryPilePos);
}

void Announce(const Cards& cards) {
    const auto deck = EventEffectBridge::CurrentPlayer()->Inventory();
    deck->OnInventoryChange.Invoke(deck->CardList());
    Show(cards);
}

void AddTag(const Shared<Card>& card, const std::string& skillName, int costDelta) {
    card->SkillManager->AddCardSkill(skillName, false);
    // The cost stops at zero: a card that costs 1 with a delta of -3 ends at 0, not -2.
    card->cardData->ActualSunCost = std::max(0, card->cardData->ActualSunCost + costDelta);
    card->SkillManager->NotifySkillDataChanged();
    Show({card});
}

void MakeFragile(const Shared<Card>& card) {
    CardData& data = *card->cardData;
    data.ActualDamage += data.AttackDamage();
    data.MaxHealth = 1;
    // Health follows the lowered maximum, but a card already at 0 stays at 0.
    data.SetHealth(std::min(data.Health(), 1));
    Announce({card});
}

Cards Transform(const Cards& cards) {
    CardDataList& deck = *EventEffectBridge::CurrentPlayer()->data->inventoryData;
    Cards newcomers;
    for (const auto& card : cards) {
        const CardData& old = *card->cardData;
        const auto kin =
            Filtered(KinOf(old.CardClass), [&](const auto& other) { return other->CardType != old.CardType; });
        if (kin.empty()) continue;
        // The position is drawn before the deck is searched, so a card that is no longer in the
        // deck still costs the stream one use.
        const auto& chosen = kin[EventEffectBridge::DrawIndex(kin.size())];
        const int place = IndexOf(deck, card->cardData);
        if (place < 0) continue;
        // The new data takes the old slot, which keeps the deck's size and order. The card shown
        // is built from that same slot, so it shares its data with the deck.
        deck[place] = CardFactory::CreateCardDataFromConfig(chosen);
        newcomers.push_back(CardFactory::CreateCard(deck[place]));
    }
    if (!newcomers.empty()) Announce(newcomers);
    return newcomers;
}

} // namespace DeckChanges
