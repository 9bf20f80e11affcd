/*
 * OnAdd lengthens the march by one step and OnRemove takes it back, so the two amounts must stay
 * equal. The vault itself happens in OnBlock.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnBlockSkill.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Marches one cell further until it has vaulted over an opponent.
class CS_MoveSwap final : public OnBlockSkill {
    void OnAdd() override {
        OnBlockSkill::OnAdd();
        AddSteps(*card, 1);
    }

    void OnRemove() override { AddSteps(*card, -1); }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    Routine OnBlock(Ref<CardDriver> blocker, Ref<CardDriver> self) override {
        // Heavy cards and allies do not use up the vault.
        if (IsHeavy(blocker) || blocker->IsEnemy() == self->IsEnemy()) co_return;
        SwapInto(blocker->TargetGrid(), self);
        // Follows the swap at once, and nothing after it touches the skill's members.
        Detach();
        co_await Seconds(0.4f);
    }
};
REGISTER_SKILL(CS_MoveSwap);

} // namespace Game::Cards::Skill
