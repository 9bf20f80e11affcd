/*
 * Runs a selection of two targets as a small state machine on selectStep. OnEnterSelect starts at
 * step 1; a valid first click goes through ChooseFirst to step 2, and a valid second click runs
 * the effect and resets. Subclasses store the targets and decide through virtual hooks what is
 * valid, while this class handles the marks, the line and the order of steps.
 */
#include "game/cards/usage/TwoStepUsage.h"

#include "game/cards/CardDriver.h"
#include "game/cards/usage/Indicator.h"
#include "game/cards/usage/TargetHighlight.h"
#include "game/cards/view/CardView.h"

namespace Game::Cards::Usage {

using namespace TargetHighlight;

namespace {
constexpr float kLineWidth = 0.009f;
}

TwoStepUsage::TwoStepUsage() = default;
TwoStepUsage::~TwoStepUsage() = default;

void TwoStepUsage::OnEnterSelect() {
    ResetSelection();
    RefreshSelectionUI();
}

void TwoStepUsage::OnExit() {
    ResetSelection();
    ClearOutlines();
    ClearCellLines();
}

void TwoStepUsage::OnSelectUpdate() {
    if (indicator_) indicator_->Update();
}

Routine TwoStepUsage::ExecuteAtTargetGrid(Ref<CardGrid> grid, ExecuteEnd onExecuteEnd) {
    if (selectStep == 1) {
        // ChooseFirst raises the keep flag before the failure is reported, so the flag is already
        // set when the callback runs.
        if (const auto first = FirstCandidateOn(grid)) ChooseFirst(first);
        onExecuteEnd(false);
        co_return;
    }
    // The first target may have died since, of something that was still being resolved.
    const bool valid = FirstTarget() && !FirstTarget()->IsDead() && TryChooseSecond(grid);
    if (valid) {
        // The line goes before the effect starts, but the targets stay set until it has finished,
        // because ResetSelection clears both.
        indicator_.reset();
        co_await StartExecute();
        ResetSelection();
    }
    onExecuteEnd(valid);
}

bool TwoStepUsage::ConsumeKeepSelectingAfterCurrentAttempt() {
    // Reading also clears the flag, so one chosen first target excuses one failed attempt. A miss
    // at step 2 then returns false.
    return std::exchange(keepSelectingAfterCurrentAttempt_, false);
}

Ref<CardDriver> TwoStepUsage::FirstCandidateOn(const Ref<CardGrid>& grid) {
    const auto other = OtherCardOn(grid);
    return other && AcceptsFirst(other->Card()) ? other : nullptr;
}

void TwoStepUsage::ChooseFirst(const Ref<CardDriver>& target) {
    // FirstTarget returns a reference to the subclass's field, so this assignment stores the card
    // there. It and selectStep must be set before RefreshSelectionUI, which reads both.
    FirstTarget() = target;
    target->CardView()->Shake();
    keepSelectingAfterCurrentAttempt_ = true;
    selectStep = 2;
    RefreshSelectionUI();
    indicator_ = std::make_unique<Indicator>(kLineWidth);
    indicator_->FixSourcePoint(target->Object());
}

void TwoStepUsage::Hover(const Ref<SceneObject>& collider, bool entered) {
    const auto cell = CellOf(collider);
    if (!cell) return;
    if (selectStep == 1) {
        Outline(FirstCandidateOn(cell), entered ? kChosen : kCandidate);
    } else {
        HoverSecond(cell, entered);
    }
}

void TwoStepUsage::RefreshSelectionUI() {
    ClearOutlines();
    ClearCellLines();
    if (selectStep == 1) {
        OutlineCandidates([this](const Shared<Card>& target) { return AcceptsFirst(target); });
    } else {
        MarkSecondCandidates();
        // Comes last, because the subclass may just have given this same card the candidate
        // colour.
        Outline(FirstTarget(), kChosen);
    }
}

void TwoStepUsage::ResetSelection() {
    keepSelectingAfterCurrentAttempt_ = false;
    selectStep = 1;
    FirstTarget() = nullptr;
    ForgetSecond();
    indicator_.reset();
}

} // namespace Game::Cards::Usage
