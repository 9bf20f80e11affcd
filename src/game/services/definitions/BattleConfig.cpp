/*
 * Ties the keys of a battle's JSON record to its members. The nested types have a Fields of their
 * own: a battle lists its starting cards and its turns, and a turn lists the card sets that enter
 * with it.
 */
#include "game/services/definitions/BattleConfig.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/ComponentClass.h"

void BattleConfig::AcurateCardSet::Fields(JsonRecord& json) {
    json("row", row);
    json("col", col);
    json("cardType", cardType);
    json("extraHealth", extraHealth);
    json("extraDamage", extraDamage);
}

void BattleConfig::CardSet::Fields(JsonRecord& json) {
    json("col", col);
    // The key is `type` here but `cardType` in a starting card, so entries cannot be copied
    // unchanged between the two lists.
    json("type", type);
    json("extraHealth", extraHealth);
    json("extraDamage", extraDamage);
}

void BattleConfig::Turn::Fields(JsonRecord& json) { json("CardSetList", CardSetList); }

void BattleConfig::Fields(JsonRecord& json) {
    json("battleType", battleType);
    json("OpoonentType", OpoonentType);
    json("initialCardConfig", initialCardConfig);
    json("turnList", turnList);
    json("EnvironmentSO", EnvironmentSO);
    json("OverrideMusic", OverrideMusic);
    json.Asset("OverrideMusicClip", OverrideMusicClip, AssetKind::Sound);
    json("AdditionalBattleSceneScriptList", AdditionalBattleSceneScriptList);
}

bool BattleConfig::IsValidAdditionalBattleSceneScript(std::string_view name) {
    // A name must match a component class that can be found.
    return name.empty() || ComponentClass::Find(name) != nullptr;
}
