#include "game/cards/Rules.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Every death leaves it whole and stronger, for whenever it is brought back in this battle.
class CS_WuRan final : public OnDeathSkill {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    Routine OnDead(Ref<CardDriver>, Ref<CardDriver>) override {
        Data().SetHealth(Data().MaxHealth);
        Data().ActualDamage += GetVal("DamageUp");
        co_await NextFrame();
    }
};
REGISTER_SKILL(CS_WuRan);

} // namespace Game::Cards::Skill
