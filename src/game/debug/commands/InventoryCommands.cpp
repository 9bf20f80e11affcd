/*
 * Changes the cards and money of the current run from the console. Each command goes through Run,
 * which throws when there is no run, so nothing is changed then.
 */
#include "framework/console/Command.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/debug/commands/CommandContext.h"
#include "game/services/definitions/ConfigLoader.h"

namespace InventoryCommands {
namespace {

using CommandContext::Run;

void InventoryAddCard(CardType cardType) {
    Run()->GetPlayerCardInventory()->AddCard(CardFactory::CreateCardData(cardType));
}

void DeckAddAll() {
    const auto deck = Run()->GetPlayerCardInventory();
    if (!deck) return Log::Error("inventory is null");
    // Makes one new card for every configured type and adds it to what the deck already holds.
    // Typing the command twice therefore asks for two of each.
    for (const auto& [type, config] : ConfigLoader::CardConfigsDic) deck->AddCard(CardFactory::CreateCardData(type));
}

// Empties the list in the player's data directly, without going through the inventory object that
// the adding commands use.
void InventoryClear() { Run()->player->data->inventoryData->clear(); }

void AddMoney(int value) { Run()->AddMoney(value); }

} // namespace
} // namespace InventoryCommands

REGISTER_COMMAND("deck add", InventoryCommands::InventoryAddCard, {"cardType"});
REGISTER_COMMAND("deck addall", InventoryCommands::DeckAddAll);
REGISTER_COMMAND("deck clear", InventoryCommands::InventoryClear);
REGISTER_COMMAND("money add", InventoryCommands::AddMoney, {"value"});
