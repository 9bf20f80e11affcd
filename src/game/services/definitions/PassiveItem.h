#pragma once
// One relic: the template inside its ItemSO, or an owned copy of that, which owns its behaviour.

#include <string>

#include "engine/core/Signal.h"
#include "game/services/definitions/GameEnums.h"
#include "game/services/definitions/ItemType.h"

class JsonRecord;

namespace Game::ITEM {

namespace Logic {
class ItemLogic;
}

struct PassiveItem final : Tracked {
    // The copy shares the template's two events.
    Shared<PassiveItem> Clone() const { return MakeShared<PassiveItem>(*this); }
    // The name, enlarged and coloured by rarity.
    std::string GetRichTextName() const;

    int Counter() const { return counter; }
    void SetCounter(int value);
    void TriggerEffectFeedback() const { TriggerEffectEvent->Invoke(); }

    void Fields(JsonRecord& json);

    ItemType type{};
    ItemRarity rarity = ItemRarity::Normal;
    std::string Name;
    std::string Description;
    // A picture's name.
    std::string Icon;
    // None in the template.
    Shared<Logic::ItemLogic> logic;
    bool IsShowCounter = false;
    int counter = 0;
    // Raised with the new value, before it is stored.
    Shared<Signal<int>> UpdateCounterEvent = MakeShared<Signal<int>>();
    // Raised when the relic's effect fires.
    Shared<Signal<>> TriggerEffectEvent = MakeShared<Signal<>>();
};

} // namespace Game::ITEM

using Game::ITEM::PassiveItem;
