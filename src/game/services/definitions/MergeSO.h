#pragma once
// One merge formula, listed by ConfigLoader.

#include "engine/assets/Definition.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/GameEnums.h"

namespace Game::Cards {

struct MergeSO : Definition {
    static constexpr const char* kFolder = "MergeConfig";

    void Fields(JsonRecord& json) override;

    CardRarity rarity = CardRarity::Normal;
    // Whether a run starts without it.
    bool IsLocked = false;
    CardType cardA{};
    CardType cardB{};
    CardType cardOutput{};
};

} // namespace Game::Cards

using Game::Cards::MergeSO;
