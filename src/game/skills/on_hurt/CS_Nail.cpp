#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnHurtSkill.h"

namespace Game::Cards::Skill {

// Grows thorns with every hit, which answer the hits after it.
class CS_Nail final : public OnHurtSkill {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    void BeforeHurt(AttackData&, Ref<CardDriver> self) override {
        Flash(self, kThornYellow);
        Skills().AddCardBuff("Thron", GetVal("value"));
    }
};
REGISTER_SKILL(CS_Nail);

} // namespace Game::Cards::Skill
