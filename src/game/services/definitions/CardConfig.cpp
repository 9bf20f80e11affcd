/*
 * Ties the keys of a card's JSON record to its members, from cost and combat numbers to the usage
 * and skills it shares with other definitions.
 */
#include "game/services/definitions/CardConfig.h"

#include "engine/assets/JsonRecord.h"

namespace Game::Cards {

void CardConfig::Fields(JsonRecord& json) {
    json("CardType", CardType);
    json("CardRarity", CardRarity);
    json("CardClass", CardClass);
    json("CardName", CardName);
    json("sunCost", sunCost);
    json("IsXCost", IsXCost);
    json("StartAttackDamage", StartAttackDamage);
    json("StartAttackMultiplier", StartAttackMultiplier);
    json("StartHealth", StartHealth);
    json("StartArmor", StartArmor);
    json("ArmorHitSoundOverrideID", ArmorHitSoundOverrideID);
    json("AttackRange", AttackRange);
    json("MustShowAttackRange", MustShowAttackRange);
    json("MustAttackEven0Damage", MustAttackEven0Damage);
    json("IsBoss", IsBoss);
    // Pictures go through Asset with their kind, because the string names a file to be found and
    // is not free text like CardName.
    json.Asset("CardArt", CardArt, AssetKind::Picture);
    json.Asset("CardArt_LowSan", CardArt_LowSan, AssetKind::Picture);
    // The key's spelling is part of the data format; changing it here alone would cut the field
    // off from existing records.
    json("plantableGridTypList", plantableGridTypList);
    json("cardUsageConfig", cardUsageConfig);
    json("cardSkills", cardSkills);
}

} // namespace Game::Cards
