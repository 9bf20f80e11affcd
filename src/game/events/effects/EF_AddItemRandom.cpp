/*
 * Draws one name, matches it to a relic type whatever its letter case, and gives the player that
 * relic; an unknown name is only logged.
 */
#include "game/events/effects/EF_AddItemRandom.h"

#include "game/run/Player.h"

void Game::Events::Effects::EF_AddItemRandom::Execute(Player& player, const CustomAttribute& attribute) {
    const auto name = DrawName(attribute);
    if (!name) return;
    if (const auto type = FromNameInAnyCase<ItemType>(*name)) return player.AddItem(*type);
    Log::Warning("[EF_AddItemRandom] 无法解析物品类型: {}", *name);
}
