// Every class and object template that a definition names is registered.

#include "drive/validate/Validation.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/definitions/CardSkillSO.h"
#include "game/services/definitions/CardUsageSO.h"
#include "game/services/definitions/ItemSO.h"
#include "game/services/definitions/MapConfigSO.h"

namespace {

void CheckClasses(Validation& validation) {
    // Judges only whether the pointer is null. It is a void pointer so that lookups of whatever
    // type can share it, and the name serves for the message alone.
    const auto require = [&](const Definition& definition, const void* found, const char* field,
                             const std::string& name) {
        validation.Require(definition, found != nullptr, "{}: nothing is registered as '{}'", field, name);
    };
    for (const auto& skill : validation.All<CardSkillSO>()) {
        // The definition does its own lookup, and an empty name gets no exemption: it is reported
        // whenever the lookup gives null.
        require(*skill, skill->SkillType(), "ScriptObject", skill->ScriptObject);
    }
    for (const auto& usage : validation.All<CardUsageSO>()) {
        require(*usage, usage->UsageType(), "ScriptObject", usage->ScriptObject);
    }
    for (const auto& relic : validation.All<ItemSO>()) {
        require(*relic, relic->LogicType(), "LogicScript", relic->LogicScript);
    }
    for (const auto& battle : validation.All<BattleConfig>()) {
        for (const std::string& script : battle->AdditionalBattleSceneScriptList) {
            // This lookup answers with yes or no and not with a pointer, and is asked once for
            // each script in the list, so it goes to Require directly.
            validation.Require(*battle, BattleConfig::IsValidAdditionalBattleSceneScript(script),
                               "AdditionalBattleSceneScriptList: nothing is registered as '{}'", script);
        }
    }
    for (const auto& field : validation.All<BattleEnvironmentSO>()) {
        require(*field, field->GroundTemplate(), "groundPrefab", field->groundPrefab);
    }
    for (const auto& map : validation.All<MapConfigSO>()) {
        require(*map, map->OverWorldViewTemplate(), "OverWorldViewPrefab", map->OverWorldViewPrefab);
    }
}
REGISTER_RULES(CheckClasses);

} // namespace
