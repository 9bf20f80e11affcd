/*
 * Reads a relic definition and resolves its logic class by prefixed name. An empty LogicScript has
 * no special case: the bare prefix is looked up.
 */
#include "game/services/definitions/ItemSO.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/BehaviourClass.h"

namespace Game::ITEM {

const BehaviourClass* ItemSO::LogicType() const { return BehaviourClass::Find("Game.ITEM.Logic." + LogicScript); }

void ItemSO::Fields(JsonRecord& json) {
    json("item", item);
    json("ShowInGift", ShowInGift);
    json("ShowInStore", ShowInStore);
    json("IsBossItem", IsBossItem);
    json("LogicScript", LogicScript);
}

} // namespace Game::ITEM
