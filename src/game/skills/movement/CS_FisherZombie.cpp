/*
 * Looks ahead along its lane for a target, finds the cell before that target and moves it there if
 * the cell is free.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Reels the nearest opponent in its lane one cell closer.
class CS_FisherZombie final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (!::IsOnBoard(self)) co_return;
        const GridDir facing = CardSkillUtils::Facing(*card);
        const auto target =
            CardSkillUtils::FindTargetCard(*card, self->TargetGrid(), facing, GridManager::Instance()->Length);
        if (!target || IsHeavy(target)) co_return;
        // Steps along the target's facing, not this card's own.
        const auto closer = CardSkillUtils::FindNearGrid(CardSkillUtils::Facing(*target->Card()), target->TargetGrid());
        // A target right in front of this card stays put, since the cell it would take is
        // occupied.
        if (!closer || !closer->IsEmpty()) co_return;
        closer->SetCard(target, false, false);
        Flash(target, Colors::kWhite);
        co_await Seconds(0.25f);
    }
};
REGISTER_SKILL(CS_FisherZombie);

} // namespace Game::Cards::Skill
