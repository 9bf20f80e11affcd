#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike leaves a layer of Ice.
class CS_SnowPeaShooter final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override { target->Skills().AddCardBuff("Ice", 1); }
};
REGISTER_SKILL(CS_SnowPeaShooter);

} // namespace Game::Cards::Skill
