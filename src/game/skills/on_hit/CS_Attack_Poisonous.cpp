/*
 * Gives the Venom in OnHit, thus before the strike's own damage, and relies on StatusStrikeSkill
 * to let strikes without damage count.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike leaves Venom.
class CS_Attack_Poisonous final : public StatusStrikeSkill {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    void OnHit(Ref<CardDriver> target) override { target->Skills().AddCardBuff("Venom", GetVal("value")); }
};
REGISTER_SKILL(CS_Attack_Poisonous);

} // namespace Game::Cards::Skill
