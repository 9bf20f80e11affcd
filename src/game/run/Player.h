#pragma once
// The player of the run. It owns the saved data and what is built from that: the deck, the relics and the formulas.

#include "engine/scene/Component.h"
#include "game/run/ItemManager.h"
#include "game/run/PlayerData.h"

namespace Game::UI {
class PlayerStatuUIRenderer;
}

class Player final : public Component {
public:
    void Init(Shared<PlayerData> playerData);

    // None, with a logged error, before Init.
    Shared<CardInventory> Inventory() const;
    const std::vector<Shared<CardData>>& GetCards() const { return *data->inventoryData; }

    // Gains the relic unless it is owned. The first returns at once; the second ends when its one-time effect has.
    void AddItem(ItemType type);
    Routine AddItemCoroutine(ItemType type, bool syncToData = true);
    void RemoveItem(ItemType type);
    void Release();

    // The displays may be missing.
    Ref<Game::UI::PlayerStatuUIRenderer> uiRenderer;
    Ref<IItemRenderer> itemRenderer;
    Shared<::ItemManager> ItemManager;
    Shared<::FormulaManager> FormulaManager;
    Shared<PlayerData> data;

private:
    void InitInventory();
    void InitItems();
    void SyncUnlockedFormulasToData();
    void OnPlayerDataChange();
    void OnInventoryChange();

    Shared<CardInventory> inventory;
};
