#pragma once
// The player's state as the run save keeps it, owned by the Player. Health is what the game shows as sanity.

#include <vector>

#include "engine/core/Signal.h"
#include "game/cards/CardsFwd.h"
#include "game/cards/merge/FormulaUnlockSaveData.h"
#include "game/services/definitions/ItemType.h"

class JsonRecord;
struct PlayerInitialDataSO;

class PlayerData {
public:
    static constexpr int DefaultStoreCardDeletePrice = 50;
    static constexpr int kMaxMoney = 100'000'000;

    PlayerData() = default;
    explicit PlayerData(const PlayerInitialDataSO& initial);

    int Money() const { return money; }
    void SetMoney(int value);
    // Refuses nothing: callers check the money first.
    void CostMoney(int amount) { SetMoney(money - amount); }

    int MaxHealth() const;
    // May lower the health with it, but never to 0.
    void SetMaxHealth(int value);
    void CostMaxHealth(int amount) { SetMaxHealth(MaxHealth() - amount); }

    int Health() const { return health; }
    // Clamped to 0..MaxHealth. Announces the new sanity, or at 0 loses the run.
    void SetHealth(int value);

    void EnsureRuntimeDefaults();
    // Reading raises no message.
    void Fields(JsonRecord& json);

    Signal<const PlayerData&> OnDataChange;
    // The very list that the player's CardInventory works on.
    Shared<std::vector<Shared<CardData>>> inventoryData = MakeShared<std::vector<Shared<CardData>>>();
    // In order of acquisition.
    std::vector<ItemType> itemData;
    std::vector<FormulaUnlockSaveData> unlockedFormulaData;
    int storeCardDeletePrice = 0;

private:
    int money = 0;
    int maxHealth = 0;
    int health = 0;
};
