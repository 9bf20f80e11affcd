/*
 * Reads a skill definition from JSON and finds the behaviour class that its script name stands
 * for.
 */
#include "game/services/definitions/CardSkillSO.h"

#include "engine/assets/JsonRecord.h"
#include "framework/registry/BehaviourClass.h"

const BehaviourClass* CardSkillSO::SkillType() const {
    // The prefix follows IsBuff: a ScriptObject "Venom" becomes "Game.Cards.Buff.Venom" when it is
    // set, otherwise "Game.Cards.Skill.Venom".
    return BehaviourClass::Find((IsBuff ? "Game.Cards.Buff." : "Game.Cards.Skill.") + ScriptObject);
}

void CardSkillSO::Fields(JsonRecord& json) {
    json("SkillName", SkillName);
    json("SkillDescriptionFormat", SkillDescriptionFormat);
    json("ScriptObject", ScriptObject);
    json("Priority", Priority);
    json("IsMergeable", IsMergeable);
    json("IsTagable", IsTagable);
    json("IsBuff", IsBuff);
    json("ShouldHideInfo", ShouldHideInfo);
    json("ShouldHideIcon", ShouldHideIcon);
    json.Asset("Icon", Icon, AssetKind::Picture);
    json("Attribute", Attribute);
}
