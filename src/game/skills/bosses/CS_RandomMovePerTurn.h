#pragma once
// Prowls the middle rows, one cell every turn, and always shows where it will go next.

#include "game/cards/skill/MovePreview.h"
#include "game/skills/bosses/PlannedMoveSkill.h"

namespace Game::Cards::Skill {

class CS_RandomMovePerTurn final : public PlannedMoveSkill {
public:
    CS_RandomMovePerTurn();

private:
    void OnDriverBind(Ref<CardDriver> self) override;
    void OnDriverDisBind(Ref<CardDriver> self) override;
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override;
    bool IsValidMoveTarget(const CardGrid& cell) const override;
    void OnPlanned(const Ref<CardGrid>& from) override { preview_.Show(from, PlannedTarget(from)); }

    MovePreview preview_;
};

} // namespace Game::Cards::Skill
