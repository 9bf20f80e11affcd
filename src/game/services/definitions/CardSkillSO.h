#pragma once
// The definition of one skill, buff or tag. ConfigLoader lists them; each skill object works on its own copy.

#include "engine/assets/Definition.h"
#include "game/services/definitions/CustomAttribute.h"

struct BehaviourClass;

struct CardSkillSO : Definition {
    static constexpr const char* kFolder = "SkillConfig";

    bool ShowIcon() const { return !ShouldHideIcon; }
    // The behaviour class, or null when there is none of that name.
    const BehaviourClass* SkillType() const;
    void Fields(JsonRecord& json) override;

    std::string SkillName;
    std::string SkillDescriptionFormat;
    // The bare name of the behaviour class.
    std::string ScriptObject;
    // Higher runs earlier among a card's skills.
    int Priority = 0;
    bool IsMergeable = false;
    bool IsTagable = false;
    bool IsBuff = false;
    bool ShouldHideInfo = false;
    bool ShouldHideIcon = false;
    // A picture's name; empty for none.
    std::string Icon;
    CustomAttribute Attribute;
};
