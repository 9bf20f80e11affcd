#pragma once
// The definition of what a card does when played. Cards share it; each usage object works on its own copy.

#include "engine/assets/Definition.h"
#include "game/services/definitions/CustomAttribute.h"

struct BehaviourClass;

struct CardUsageSO : Definition {
    static constexpr const char* kFolder = "UsageConfig";

    // The usage class, or null when there is none of that name.
    const BehaviourClass* UsageType() const;
    void Fields(JsonRecord& json) override;

    bool ShouldDescribe = true;
    std::string Name;
    std::string DescriptionFormat;
    // The bare name of the usage class.
    std::string ScriptObject;
    CustomAttribute Attribute;
};
