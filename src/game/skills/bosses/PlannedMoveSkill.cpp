/*
 * Keeps a direction chosen ahead of time and carries it out when triggered. Planning picks among
 * the directions whose neighbouring cell passes IsValidMoveTarget, then calls OnPlanned, even when
 * none is open.
 */
#include "game/skills/bosses/PlannedMoveSkill.h"

#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

void PlannedMoveSkill::TriggerPlannedMove(const Ref<CardDriver>& self) {
    if (!::IsOnBoard(self)) return;
    if (!plannedDirection_) PlanNextMove(self->TargetGrid());
    // The target is worked out from the present cell, since the card may have been pushed after
    // planning. A heavy occupant cancels the move.
    if (const auto target = PlannedTarget(self->TargetGrid()); target && !IsHeavy(target->GetCardDriver())) {
        SwapInto(target, self);
        PlayMoveSound(self);
    }
    // A blocked move is replanned too, so the card is not tied to the same direction.
    PlanNextMove(self->TargetGrid());
}

Routine PlannedMoveSkill::OnCardDisplay(Ref<CardDriver> self) {
    if (::IsOnBoard(self)) PlanNextMove(self->TargetGrid());
    return nullptr;
}

// No cell has no neighbours, so this clears the plan and tells OnPlanned so.
void PlannedMoveSkill::OnDriverDisBind(Ref<CardDriver>) { PlanNextMove(nullptr); }

Ref<CardGrid> PlannedMoveSkill::PlannedTarget(const Ref<CardGrid>& from) const {
    return plannedDirection_ ? ValidNeighbour(from, *plannedDirection_) : nullptr;
}

Ref<CardGrid> PlannedMoveSkill::ValidNeighbour(const Ref<CardGrid>& from, GridDir direction) const {
    const auto cell = from ? CardSkillUtils::FindNearGrid(direction, from) : nullptr;
    return cell && IsValidMoveTarget(*cell) ? cell : nullptr;
}

void PlannedMoveSkill::PlanNextMove(const Ref<CardGrid>& from) {
    const auto open = Filtered(moveDirections_, [&](GridDir direction) { return ValidNeighbour(from, direction); });
    plannedDirection_ = open.empty() ? std::nullopt : std::optional(Random().Pick(open));
    OnPlanned(from);
}

} // namespace Game::Cards::Skill
