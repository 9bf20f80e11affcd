/*
 * Counts its turns and, when the gap is reached, runs the base class's planned move with only left
 * and right to choose from.
 */
#include "game/cards/Rules.h"
#include "game/skills/bosses/PlannedMoveSkill.h"

namespace Game::Cards::Skill {

// Sidesteps into a neighbouring lane every "gap" turns.
class CS_ChangeLane final : public PlannedMoveSkill {
public:
    CS_ChangeLane() : PlannedMoveSkill({GridDir::left, GridDir::right}) {}

private:
    // A gap of 0 or less is read as 1, which means a move every turn.
    int Gap() const { return std::max(1, GetVal("gap")); }
    // Turns left until the move: a gap of 3 with 1 turn counted gives 2.
    std::optional<int> Counter() const override { return std::max(0, Gap() - moveCounter_); }

    Routine OnCardDisplay(Ref<CardDriver> self) override {
        moveCounter_ = 0;
        return PlannedMoveSkill::OnCardDisplay(self);
    }

    void OnDriverDisBind(Ref<CardDriver> self) override {
        moveCounter_ = 0;
        PlannedMoveSkill::OnDriverDisBind(self);
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (++moveCounter_ < Gap()) return nullptr;
        // The count restarts even if the move turns out to be blocked.
        moveCounter_ = 0;
        TriggerPlannedMove(self);
        return nullptr;
    }

    int moveCounter_ = 0;
};
REGISTER_SKILL(CS_ChangeLane);

} // namespace Game::Cards::Skill
