#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnBlockSkill.h"

namespace Game::Cards::Skill {

// Turns the opponent that blocks it, unless that is a boss, and dies.
class CS_HyponMove final : public OnBlockSkill {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    Routine OnBlock(Ref<CardDriver> blocker, Ref<CardDriver> self) override {
        if (blocker->IsEnemy() == self->IsEnemy() || blocker->Card()->IsBoss()) co_return;
        blocker->SwitchForce();
        blocker->Skills().AddCardSkill("Move");
        ShakeAndFlash(blocker, kHexPurple);
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_HyponMove);

} // namespace Game::Cards::Skill
