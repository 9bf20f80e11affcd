/*
 * Ties the saved data to the live deck, relics and formulas. Init builds these from the data and
 * subscribes to their changes, which then flow back into the data or out to the displays. Relics
 * gained in play and relics restored from a save share one routine, and syncToData tells them
 * apart.
 */
#include "game/run/Player.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "game/card_ui/hud/PlayerStatuUIRenderer.h"
#include "game/cards/deck/CardInventory.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/effects/widgets/Kit.h"
#include "game/run/GameGloabalState.h"
#include "game/run/ItemLogic.h"

void Player::Init(Shared<PlayerData> playerData) {
    ItemManager = MakeShared<::ItemManager>(itemRenderer);
    FormulaManager = MakeShared<::FormulaManager>();
    if (!playerData) return Log::Error("PLAYER DATA IS NULL");

    data = std::move(playerData);
    data->EnsureRuntimeDefaults();
    data->OnDataChange.Add({this, &Player::OnPlayerDataChange});
    FormulaManager->OnFormulaStateChanged.Add({this, &Player::SyncUnlockedFormulasToData});
    // Called by hand because the listener has just been added and has not heard the values already
    // in the data.
    OnPlayerDataChange();
    InitInventory();
    // The deck is ready before the relics, whose OnAdd may want it.
    InitItems();
    // From a copy, since every unlock writes the list back.
    FormulaManager->RestoreUnlockedFormulaSaveData(std::vector(data->unlockedFormulaData));
    SyncUnlockedFormulasToData();
}

Shared<CardInventory> Player::Inventory() const {
    if (!inventory) Log::Error("INVENTORY IS NULL");
    return inventory;
}

void Player::InitInventory() {
    if (inventory) return;
    inventory = MakeShared<CardInventory>();
    inventory->OnInventoryChange.Add({this, &Player::OnInventoryChange});
    // The inventory works on the saved list itself, so changes to the deck need no copying back.
    inventory->Init(data->inventoryData);
}

void Player::InitItems() {
    GameGloabalState::IsRestoringItemState = true;
    // Lowers the flag on every way out, an exception included.
    const ScopeExit done([] { GameGloabalState::IsRestoringItemState = false; });
    // Walks a copy, since a relic may change the saved list while it is added. With syncToData
    // false the routine ends before the sound and OnAcquire.
    for (const ItemType type : std::vector(data->itemData)) StartRoutine(AddItemCoroutine(type, false));
}

void Player::AddItem(ItemType type) { StartRoutine(AddItemCoroutine(type)); }

Routine Player::AddItemCoroutine(ItemType type, bool syncToData) {
    if (!ItemManager || ItemManager->IsContainsItem(type)) co_return;
    const Shared<PassiveItem> item = ItemManager->AddItem(type);
    if (!syncToData || !data) co_return;
    // The type is saved before OnAcquire is awaited, so a save made during that effect already
    // holds the relic.
    if (!Contains(data->itemData, type)) data->itemData.push_back(type);
    if (!item) co_return;
    // Only a relic newly gained is heard, not those a loaded run brings back.
    Kit::PlaySound("relic");
    if (item->logic) {
        co_await item->logic->OnAcquire();
    } else {
        co_await NextFrame();
    }
}

void Player::RemoveItem(ItemType type) {
    // The saved list changes only if the relic was really owned.
    if (ItemManager && ItemManager->RemoveItem(type)) RemoveFirst(data->itemData, type);
}

void Player::Release() {
    if (ItemManager) ItemManager->Release();
}

void Player::SyncUnlockedFormulasToData() { data->unlockedFormulaData = FormulaManager->GetUnlockedFormulaSaveData(); }

void Player::OnPlayerDataChange() {
    if (!uiRenderer) return;
    uiRenderer->SetHpText(data->Health(), data->MaxHealth());
    uiRenderer->SetMoneyText(data->Money());
}

void Player::OnInventoryChange() {
    if (uiRenderer) uiRenderer->SetCardPileText(Count(GetCards()));
}
