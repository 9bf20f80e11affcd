#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"
#include "game/skills/common/OnHurtSkill.h"

namespace Game::Cards::Skill {

// Every hit on it yields sun.
class CS_SunNuts final : public OnHurtSkill {
    void BeforeHurt(AttackData&, Ref<CardDriver> self) override { GainSun(GetVal("value"), self); }
};
REGISTER_SKILL(CS_SunNuts);

} // namespace Game::Cards::Skill
