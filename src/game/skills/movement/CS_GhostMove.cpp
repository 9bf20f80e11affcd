/*
 * Acts only when its march is blocked, and only by a card of its own side; an opponent leaves it
 * alive.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnBlockSkill.h"

namespace Game::Cards::Skill {

// Dies into the ally that blocks it.
class CS_GhostMove final : public OnBlockSkill {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    Routine OnBlock(Ref<CardDriver> blocker, Ref<CardDriver> self) override {
        if (blocker->IsEnemy() != self->IsEnemy()) co_return;
        ShakeAndFlash(blocker, Colors::kWhite);
        // Awaited, so the march, which waits for this hook, does not end before the death is done.
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_GhostMove);

} // namespace Game::Cards::Skill
