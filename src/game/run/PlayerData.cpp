/*
 * Holds the money, health, deck and relics that are saved, and announces changes to them through
 * its setters. Health passes through one clamp, and reaching 0 there loses the run. The maximum is
 * stored without the relics' multiplier, which MaxHealth applies on each read. Fields serves both
 * reading and writing, and checks the health only when reading.
 */
#include "game/run/PlayerData.h"

#include <stdexcept>

#include "engine/assets/JsonRecord.h"
#include "framework/event/EventMgr.h"
#include "game/cards/CardData.h"
#include "game/cards/CardFactory.h"
#include "game/run/GameGloabalState.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/PlayerInitialDataSO.h"
#include "game/services/messages/GameEventMessage.h"

PlayerData::PlayerData(const PlayerInitialDataSO& initial) : money(initial.money) {
    // The maximum must come first, since SetHealth clamps to it: with maxHealth still 0 the limit
    // is 1, and a start of 80 would become 1.
    SetMaxHealth(initial.maxHealth);
    SetHealth(std::min(initial.health, initial.maxHealth));
    for (const CardType type : initial.initialCardGroups) {
        if (auto card = CardFactory::CreateCardData(type)) inventoryData->push_back(std::move(card));
    }
    for (const auto& relic : initial.initialItemGroups) itemData.push_back(relic->item->type);
    EnsureRuntimeDefaults();
}

void PlayerData::SetMoney(int value) {
    money = value;
    OnDataChange.Invoke(*this);
}

int PlayerData::MaxHealth() const {
    // A stored 80 with a multiplier of 2 gives 160. A multiplier below 1 counts as 1.
    return std::max(1, maxHealth * std::max(1, GameGloabalState::PlayerMaxHealthMultiplier));
}

void PlayerData::SetMaxHealth(int value) {
    maxHealth = std::max(1, value);
    // Health of 70 under a new maximum of 60 drops to 60; a higher maximum heals nothing.
    health = std::min(health, MaxHealth());
    OnDataChange.Invoke(*this);
}

void PlayerData::SetHealth(int value) {
    health = std::clamp(value, 0, MaxHealth());
    if (health > 0) {
        // Sent even if the value is unchanged, and also for the starting health set by the
        // constructor.
        EventMgr::Trigger(GameEventMessage::OnPlayerSanChange{.currentSan = health});
    } else if (const auto run = RogueManager::Instance()) {
        run->LoseGame();
    }
    OnDataChange.Invoke(*this);
}

void PlayerData::EnsureRuntimeDefaults() {
    // A price of 0, which a new record starts with, becomes 50.
    if (storeCardDeletePrice <= 0) storeCardDeletePrice = DefaultStoreCardDeletePrice;
}

void PlayerData::Fields(JsonRecord& json) {
    json("inventoryData", *inventoryData);
    json("itemData", itemData);
    json("unlockedFormulaData", unlockedFormulaData);
    json("storeCardDeletePrice", storeCardDeletePrice);
    json("Money", money);
    json("MaxHealth", maxHealth);
    json("Health", health);
    if (!json.IsReading()) return;
    // The setters never store these, so a record that holds them was not written by a run.
    if (maxHealth < 1 || health < 0 || health > MaxHealth()) {
        throw std::invalid_argument(fmt::format("the health is {} of {}", health, maxHealth));
    }
}
