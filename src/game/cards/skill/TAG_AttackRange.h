#pragma once
// Tells the player how far a friendly creature reaches. The skill manager adds it, and it is never saved.

#include "game/cards/skill/CardSkillBase.h"

namespace Game::Cards::Skill {

class TAG_AttackRange final : public CardSkillBase {
public:
    static constexpr const char* kAssetName = "AttackRange";

    std::optional<int> Counter() const override;
    bool ShouldHideInfo() const override;
};

} // namespace Game::Cards::Skill

using Game::Cards::Skill::TAG_AttackRange;
