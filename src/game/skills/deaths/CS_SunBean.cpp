#include "game/cards/Rules.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Leaves its killer dripping sun whenever that is wounded.
class CS_SunBean final : public OnDeathSkill {
    Routine OnDead(Ref<CardDriver> killer, Ref<CardDriver>) override {
        if (killer) killer->Skills().AddCardBuff("BuffSunBean", GetVal("layer"));
        return nullptr;
    }
};
REGISTER_SKILL(CS_SunBean);

} // namespace Game::Cards::Skill
