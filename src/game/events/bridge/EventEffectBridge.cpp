/*
 * Carries out what event scripts ask for by passing each request to the player's data, the run
 * manager, the scene switcher or the deck helpers. Each call looks the player up anew, so nothing
 * is kept between calls. Payments test the whole price before they touch anything, and random
 * gains check for candidates first, then draw one position and go through the matching plain gain.
 */
#include "game/events/bridge/EventEffectBridge.h"

#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/deck/DeckUtils.h"
#include "game/events/bridge/DeckChanges.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/seeds/RunSeedManager.h"

namespace EventEffectBridge {

namespace {

Shared<PlayerData> CurrentData() {
    const auto player = CurrentPlayer();
    return player ? player->data : nullptr;
}

Ref<Player> RequirePlayer() {
    auto player = CurrentPlayer();
    if (!player) Log::Error("[EventEffectBridge] Player is not initialized.");
    return player;
}

} // namespace

Ref<Player> CurrentPlayer() { return RogueManager::ActivePlayer(); }

Shared<IGameRandom> CreateEventRandom() { return RunSeedManager::CreateRandom(RunRandomStreamKeys::EventEffect); }

// The upper bound is exclusive: a count of 3 gives 0, 1 or 2. Callers turn away empty lists first,
// since no position exists in them.
int DrawIndex(std::size_t count) { return CreateEventRandom()->Range(0, static_cast<int>(count)); }

bool SpendMoney(int amount) {
    // A price of zero or less counts as paid, even when there is no player.
    if (amount <= 0) return true;
    const auto data = CurrentData();
    if (!data || data->Money() < amount) return false;
    data->CostMoney(amount);
    return true;
}

bool LoseMaxHp(int amount) {
    if (amount <= 0) return true;
    const auto data = CurrentData();
    // At least one point must remain: with a maximum of 10, a loss of 9 leaves 1, and a loss of 10
    // is refused.
    if (!data || amount >= data->MaxHealth()) return false;
    // Read before the maximum drops, because afterwards there would be no telling whether health
    // was cut along with it.
    const int before = data->Health();
    data->CostMaxHealth(amount);
    // Sanity that fell with its maximum must be announced, or the low-sanity look would not follow.
    if (data->Health() != before) data->SetHealth(data->Health());
    return true;
}

bool LoseHp(int amount) {
    if (amount <= 0) return true;
    const auto data = CurrentData();
    // A loss equal to the current health is refused too, so this payment can never bring the
    // player to zero.
    if (!data || amount >= data->Health()) return false;
    data->SetHealth(data->Health() - amount);
    return true;
}

void GainMoney(int amount) {
    if (CurrentPlayer()) RogueManager::Instance()->AddMoney(amount);
}

bool GainMaxHpAndHealToFull(int amount) {
    if (amount <= 0) return true;
    const auto data = CurrentData();
    if (!data) return false;
    data->SetMaxHealth(data->MaxHealth() + amount);
    // Must come after the new maximum is set, as it reads that value back: 40 of 50 with a bonus
    // of 10 becomes 60 of 60.
    data->SetHealth(data->MaxHealth());
    return true;
}

void GainItem(ItemType itemType) {
    if (const auto player = RequirePlayer()) player->AddItem(itemType);
}

void GainRandomItem(const std::vector<ItemType>& itemTypes) {
    if (itemTypes.empty()) return Log::Warning("[EventEffectBridge] GainRandomItem received no candidates.");
    GainItem(itemTypes[DrawIndex(itemTypes.size())]);
}

void GainRandomItemFromPool() {
    // Checked before the draw, so that without a player no relic is taken from the pool.
    if (!RequirePlayer()) return;
    const auto relic = RogueManager::Instance()->GetRandomItem(false);
    if (!relic) return Log::Warning("[EventEffectBridge] No random item could be drawn from the item pool.");
    GainItem(relic->item->type);
}

bool OpenScene(SceneType sceneType) {
    const auto rooms = SceneSwitcher::Instance();
    if (rooms) rooms->Switch(sceneType);
    return rooms != nullptr;
}

// The game is built for desktops only.
bool IsMobilePlatform() { return false; }

void GainCard(CardType cardType) { DeckUtils::AddCardToDeck(cardType, DeckPileType::InventoryPile); }

void GainCards(CardType cardType, int count) {
    if (count <= 0) return;
    // An unknown type makes a single call, whatever the count, so the problem is not reported once
    // per copy.
    if (!CardFactory::GetCardConfig(cardType)) return GainCard(cardType); // which reports it
    // Together, so that they are shown side by side rather than one hiding the others.
    DeckUtils::Cards cards(count);
    // The list starts with empty slots, and each one must be filled before the list moves on to
    // the deck.
    for (auto& card : cards) card = CardFactory::CreateCard(cardType);
    DeckUtils::AddCardsToDeck(std::move(cards), DeckPileType::InventoryPile);
}

void GainRandomCard(const std::vector<CardType>& cardTypes) {
    if (cardTypes.empty()) return Log::Warning("[EventEffectBridge] GainRandomCard received no candidates.");
    GainCard(cardTypes[DrawIndex(cardTypes.size())]);
}

void GainRandomCurseCard() {
    const auto curses = DeckChanges::Curses();
    if (curses.empty()) return Log::Warning("[EventEffectBridge] No curse/status cards found in config pool.");
    GainCard(curses[DrawIndex(curses.size())]->CardType);
}

int ReplaceAllCards(CardType sourceType, CardType targetType) {
    const auto player = CurrentPlayer();
    if (!player || !CardFactory::GetCardConfig(targetType)) return 0;
    DeckChanges::Cards newcomers;
    // Runs for each entry that is replaced. The deck and the card to be shown get the same data,
    // so the picture matches what the deck now holds.
    const int count = player->Inventory()->ReplaceCards(sourceType, [&](const Shared<CardData>&) {
        auto data = CardFactory::CreateCardData(targetType);
        newcomers.push_back(CardFactory::CreateCard(data));
        return data;
    });
    DeckChanges::Show(newcomers);
    return count;
}

} // namespace EventEffectBridge
