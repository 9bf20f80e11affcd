#include "game/services/definitions/ItemPoolSO.h"

#include "engine/assets/JsonRecord.h"
#include "engine/core/Random.h"

Shared<ItemSO> ItemPoolSO::GetRandomItem() const { return itemPool.empty() ? nullptr : Random().Pick(itemPool); }

void ItemPoolSO::Fields(JsonRecord& json) { json("itemPool", itemPool); }
