#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike knocks a sun out of its target.
class CS_SunAttack final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override { GainSun(1, target); }
};
REGISTER_SKILL(CS_SunAttack);

} // namespace Game::Cards::Skill
