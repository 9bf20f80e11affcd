/*
 * Two flags gather the events of a turn: OnBlock sets one, a kill by the card's attack the other.
 * Execute marches again when both are set and then clears them, so it has to run after the march
 * and the attack it judges.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/OnBlockSkill.h"

namespace Game::Cards::Skill {

// Marches again in a turn in which it was blocked and killed something.
class CS_Crazy final : public OnBlockSkill {
    void OnAdd() override {
        OnBlockSkill::OnAdd();
        if (const auto attack = Skills().TryGetSkill<CS_Attack>()) attack->OnKillAction.Add({this, &CS_Crazy::OnKill});
    }

    void OnKill() { isKillInThisTurn_ = true; }

    Routine OnBlock(Ref<CardDriver>, Ref<CardDriver>) override {
        isBlockThisTurn_ = true;
        return nullptr;
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto move = Skills().TryGetSkill<CS_Move>();
        if (move && isKillInThisTurn_ && isBlockThisTurn_)
            co_await move->Execute(MakeShared<SkillExecuteContext>(), self);
        // Cleared after the extra march, so a block during that march does not count towards the
        // next turn.
        isKillInThisTurn_ = isBlockThisTurn_ = false;
    }

    bool isKillInThisTurn_ = false;
    bool isBlockThisTurn_ = false;
};
REGISTER_SKILL(CS_Crazy);

} // namespace Game::Cards::Skill
