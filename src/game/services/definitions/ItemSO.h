#pragma once
// The definition of one relic, listed by ConfigLoader. It owns the template that owned relics are copied from.

#include "engine/assets/Definition.h"
#include "game/services/definitions/PassiveItem.h"

struct BehaviourClass;

namespace Game::ITEM {

struct ItemSO : Definition {
    static constexpr const char* kFolder = "ItemConfig";

    // The behaviour class, or null when there is none of that name.
    const BehaviourClass* LogicType() const;
    void Fields(JsonRecord& json) override;

    Shared<PassiveItem> item;
    // Whether a chest may offer it.
    bool ShowInGift = true;
    bool ShowInStore = true;
    bool IsBossItem = false;
    // The bare name of the behaviour class; empty for none.
    std::string LogicScript;
};

} // namespace Game::ITEM

using Game::ITEM::ItemSO;
