/*
 * Draws one relic of the wanted kind, boss or ordinary, that the player does not own yet. It
 * changes neither the pool nor the player, so a relic has to be added to the player before the
 * next draw or it can come up again.
 */
#include "game/run/draw/RandomItemGetter.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/run/Player.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"

Shared<ItemPoolSO> RandomItemGetter::GetItemPool() { return Definitions::Load<ItemPoolSO>(ItemPoolSO::kAssetName); }

Shared<ItemSO> RandomItemGetter::GetRandomItem(const Player& player, bool isBossItem, Shared<IGameRandom> random) {
    if (!random) random = RunSeedManager::CreateRandom(RunRandomStreamKeys::Item);
    const auto pool = GetItemPool();
    if (!pool || pool->itemPool.empty()) {
        Log::Warning("[RandomItemGetter] ItemPool is empty. Cannot draw an item.");
        return nullptr;
    }
    const auto candidates = Filtered(pool->itemPool, [&](const Shared<ItemSO>& relic) {
        return relic->IsBossItem == isBossItem && !player.ItemManager->IsContainsItem(relic->item->type);
    });
    // Also the case when the relics still unowned are all of the other kind.
    if (candidates.empty()) {
        Log::Warning("[RandomItemGetter] Player already owns every item in the pool.");
        return nullptr;
    }
    return candidates[random->Range(0, Count(candidates))];
}
