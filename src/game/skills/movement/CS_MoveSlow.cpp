/*
 * Counts turns and switches CS_Move on or off through IsDisable. Execute decides this turn's
 * march, so it must run before CS_Move does. The same count sets the text for the next turn and
 * whether the preview is shown, and a change of cell redraws that preview.
 */
#include "game/cards/Rules.h"
#include "game/cards/skill/MovePreview.h"

namespace Game::Cards::Skill {

// Lets its card march only on its first turn and every "gap"-th after it, and shows the step a turn ahead.
class CS_MoveSlow final : public CardSkillBase {
    static constexpr const char* kPreviewGridDescription = "此单位下回合将<action>移动</action>到这里。";
    static constexpr float kPreviewLineWidth = 0.009f;

    void OnAdd() override {
        AllowMarch(false);
        DescribeNextTurn(true);
    }

    void OnRemove() override { AllowMarch(true); }

    void OnDriverBind(Ref<CardDriver> self) override {
        // Starts one short of the gap, so the first Execute marches. With a gap of 3 the count
        // goes from 2 to 3 and back to 0, and the next march comes on turn 4.
        moveCounter_ = GetVal("gap") - 1;
        isStepAnnounced_ = true;
        DescribeNextTurn(true);
        self->OnCardGridChange.Add({this, [this](Ref<CardGrid>, Ref<CardGrid> cell) { RefreshMovePreview(cell); }});
        RefreshMovePreview(self->TargetGrid());
    }

    void OnDriverDisBind(Ref<CardDriver> self) override {
        // The listener is a lambda, so it is removed by its owner.
        self->OnCardGridChange.RemoveOwnedBy(this);
        preview_.Clear();
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const int gap = GetVal("gap");
        const bool marches = ++moveCounter_ == gap;
        if (marches) moveCounter_ = 0;
        AllowMarch(marches);
        const bool marchesNext = moveCounter_ + 1 == gap;
        DescribeNextTurn(marchesNext);
        // No preview is announced on a turn that marches itself, so with a gap of 1 it marches
        // every turn and Execute never announces a step.
        isStepAnnounced_ = marchesNext && !marches;
        RefreshMovePreview(self->TargetGrid());
        return nullptr;
    }

    void AllowMarch(bool allowed) {
        if (const auto move = Skills().TryGetSkill<CS_Move>()) move->IsDisable = !allowed;
    }

    void DescribeNextTurn(bool marches) { SetVal("NextAction", marches ? "下回合移动" : "下回合静止"); }

    void RefreshMovePreview(const Ref<CardGrid>& cell) {
        if (!cell || !isStepAnnounced_) return preview_.Clear();
        preview_.Show(cell, CardSkillUtils::FindNearGrid(CardSkillUtils::Facing(*card), cell));
    }

    int moveCounter_ = 1;
    bool isStepAnnounced_ = false;
    MovePreview preview_{kPreviewGridDescription, Colors::kWhite, kPreviewLineWidth};
};
REGISTER_SKILL(CS_MoveSlow);

} // namespace Game::Cards::Skill
