#pragma once
// The skills that the lake may teach, which it shares with ConfigLoader.

#include <vector>

#include "engine/assets/Definition.h"
#include "game/services/definitions/CardSkillSO.h"

struct UpgradeSkillSO : Definition {
    static constexpr const char* kAssetName = "RoguePool/UpgradeSkillList";

    void Fields(JsonRecord& json) override;

    std::vector<Shared<CardSkillSO>> skills;
};
