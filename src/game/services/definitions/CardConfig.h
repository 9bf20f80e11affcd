#pragma once
// The definition of one card type, listed by ConfigLoader and shared by every card of that type.

#include <vector>

#include "engine/assets/Definition.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/CardType.h"
#include "game/services/definitions/CardUsageSO.h"
#include "game/services/definitions/GameEnums.h"

namespace Game::Cards {

struct CardConfig : Definition {
    static constexpr const char* kFolder = "CardConfig";

    bool ShouldShowCreatureAttribute() const { return CardClass == ::CardClass::Creature; }
    bool ShouldShowArmorSoundOverride() const { return StartArmor > 0; }
    const std::vector<Shared<CardSkillSO>>& GetInitialSkill() const { return cardSkills; }
    void Fields(JsonRecord& json) override;

    ::CardType CardType{};
    ::CardRarity CardRarity = ::CardRarity::Normal;
    ::CardClass CardClass = ::CardClass::Creature;
    std::string CardName;
    int sunCost = 0;
    // Spends all the sun there is.
    bool IsXCost = false;
    int StartAttackDamage = 0;
    int StartAttackMultiplier = 1;
    int StartHealth = 0;
    int StartArmor = 0;
    // The sound set for hits on its armour; empty for the usual one.
    std::string ArmorHitSoundOverrideID;
    int AttackRange = 0;
    bool MustShowAttackRange = false;
    bool MustAttackEven0Damage = false;
    bool IsBoss = false;
    // Picture names; empty for none.
    std::string CardArt;
    std::string CardArt_LowSan;
    std::vector<GridType> plantableGridTypList;
    Shared<CardUsageSO> cardUsageConfig;
    std::vector<Shared<CardSkillSO>> cardSkills;
};

} // namespace Game::Cards

using Game::Cards::CardConfig;
