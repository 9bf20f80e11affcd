#pragma once
// The base of skills that move their card to a neighbouring cell picked at random one move ahead. The card trades
// places with any occupant that is not heavy.

#include <optional>
#include <vector>

#include "game/cards/skill/CardSkillBase.h"
#include "game/cards/skill/CardSkillUtils.h"

namespace Game::Cards::Skill {

class PlannedMoveSkill : public CardSkillBase {
public:
    // Carries out the planned move, if it is possible, and plans the next.
    void TriggerPlannedMove(const Ref<CardDriver>& self);

protected:
    explicit PlannedMoveSkill(std::vector<GridDir> moveDirections) : moveDirections_(std::move(moveDirections)) {}

    Routine OnCardDisplay(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override;
    virtual bool IsValidMoveTarget(const CardGrid& cell) const { return true; }
    virtual void OnPlanned(const Ref<CardGrid>& from) {}
    // Where the plan leads from that cell, or none.
    Ref<CardGrid> PlannedTarget(const Ref<CardGrid>& from) const;

private:
    Ref<CardGrid> ValidNeighbour(const Ref<CardGrid>& from, GridDir direction) const;
    void PlanNextMove(const Ref<CardGrid>& from);

    std::vector<GridDir> moveDirections_;
    std::optional<GridDir> plannedDirection_;
};

} // namespace Game::Cards::Skill
