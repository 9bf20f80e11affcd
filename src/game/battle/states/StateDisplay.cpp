/*
 * Runs the hand view, in which a card is picked, aimed and played. Set moves a card from the hand
 * into the selection, OnUpdate serves either that selection or the picker and the dragger, and
 * PlayAt starts the usage on a cell. While executing_ is up, no card can be selected, played or
 * cancelled. CancelSelection closes the selection and puts the card back if it still counts as in
 * hand.
 */
#include "game/battle/states/StateDisplay.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "framework/fsm/MonoFSM.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CardDraggerMgr.h"
#include "game/battle/CardGrid.h"
#include "game/battle/GridManager.h"
#include "game/battle/HandManager.h"
#include "game/battle/PlayerInput.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/view/CameraGroup.h"
#include "game/card_ui/description/DescriptionWindow.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/usage/CardUsage.h"
#include "game/cards/view/CardView.h"
#include "game/services/input/MyInput.h"

namespace {

constexpr float kCardEnterDuration = 0.4f;
// So that the second half of a double click neither plays the card nor puts it back.
constexpr float kEnterCoolDown = 0.2f;

} // namespace

void StateDisplay::OnEnter() {
    HandManager::Instance()->SetHandCameraPriority(CameraGroup::kViewPriority);
    HandManager::Instance()->UpdateLayout(true);
}

void StateDisplay::OnExit(Ref<MonoBaseState>) {
    dragMgr->Cancel();
    // Does nothing while an effect is running; Execute then closes the selection itself.
    CancelSelection();
    picker_.Release();
    HandManager::Instance()->SetHandCameraPriority(0);
}

void StateDisplay::Set(const Ref<CardDriver>& driver) {
    if (executing_) return;
    // Some curses can only be held.
    if (!driver->Card()->Usage) {
        driver->CardView()->Shake();
        return;
    }
    // The earlier card goes back first: its return needs the old savedHandIndex_ and shifts the
    // positions read below.
    CancelSelection();
    picker_.Release();
    const auto hand = HandManager::Instance();
    selectedAt_ = Time::Now();
    selected_ = driver->Card();
    target_ = driver;
    // Read before the card departs, while it still has a place in the hand.
    savedHandIndex_ = hand->GetCardIndex(driver);
    hand->DepartCard(driver);
    hand->UpdateLayout(true);
    TweenMove(driver->Object(), CardReadyPosition->Position(), kCardEnterDuration);
    TweenRotate(driver->Object(), CardReadyPosition->Rotation(), kCardEnterDuration);
    // A fresh detector, so that a cell hovered during an earlier selection is entered anew for
    // this usage.
    gridDetector_ = RayDetector(Layer::Grid);
    selected_->Usage->OnEnterSelect();
    // The card's tooltip hides none of the cells it may go to.
    DescriptionWindow::KeepClearOf([] {
        const auto board = GridManager::Instance();
        return board ? board->CellsOnCanvas() : std::vector<Rect>{};
    });
}

void StateDisplay::OnUpdate() {
    // Read even when a right click decides, because the swipe behind it has to be watched in each
    // frame.
    const bool back = PlayerInput::BackWard();
    const bool rightClick = MyInput::GetMouseButtonDown(kRightButton);
    // The first right click only drops what is held and a second one leaves the view. A backward
    // input leaves at once, and OnExit does the dropping.
    if (rightClick && (selected_ || dragMgr->IsDragging())) {
        dragMgr->Cancel();
        CancelSelection();
    } else if (rightClick || back) {
        fsm->SwitchState<StateDefault>(true);
        return;
    }
    AttackRangeRender::Instance()->ShowCardAttackRange();
    if (executing_) return;
    if (selected_) {
        UpdateSelection();
    } else {
        dragMgr->OnUpdate();
        picker_.Update();
    }
}

void StateDisplay::UpdateSelection() {
    // The card can be destroyed while it is selected; then there is nothing left to aim or return.
    if (!target_) {
        CancelSelection();
        return;
    }
    const auto usage = selected_->Usage;
    usage->OnSelectUpdate();
    gridDetector_.RaycastHoverDetect({usage, &CardUsage::OnGridEnter}, {usage, &CardUsage::OnGridExit});
    // A click 0.15 seconds after the selection is ignored, one after 0.3 seconds counts.
    if (!MyInput::GetMouseButtonDown(kLeftButton) || Time::Now() - selectedAt_ <= kEnterCoolDown) return;
    const auto hit = gridDetector_.GetCurrentHit();
    // A click beside the cells passes null, which cancels.
    PlayAt(hit ? hit->Object()->Get<CardGrid>() : nullptr);
}

void StateDisplay::PlayAt(const Ref<CardGrid>& cell) {
    if (!selected_ || executing_) return;
    if (!cell) {
        CancelSelection();
        return;
    }
    // Raised before the start: if the routine ended at once, raising it afterwards would undo its
    // reset and block the view for good.
    executing_ = true;
    BattleManager::StartBattleRoutine(Execute(cell));
}

// However the usage ends, even by a failure, the selection must not stay stuck on it.
Routine StateDisplay::Execute(Ref<CardGrid> cell) {
    const auto usage = selected_->Usage;
    bool played = false;
    co_await usage->ExecuteAtTargetGrid(cell, [&played](bool success) { played = success; });
    // Lowered first, since CancelSelection returns early while it is up.
    executing_ = false;
    if (played) {
        // With no target, the cancel below closes the selection without putting the spent card
        // back.
        target_ = nullptr;
    } else if (usage->ConsumeKeepSelectingAfterCurrentAttempt()) {
        // The usage asks for another try, so the card stays selected.
        co_return;
    }
    CancelSelection();
}

// A card whose effect is running is spent: its selection ends with the effect.
void StateDisplay::CancelSelection() {
    if (!selected_ || executing_) return;
    DescriptionWindow::KeepClearOf(nullptr);
    // Emptied before OnExit runs, so a nested cancel finds nothing selected and the usage is ended
    // once.
    std::exchange(selected_, nullptr)->Usage->OnExit();
    const auto driver = std::exchange(target_, nullptr);
    const auto hand = HandManager::Instance();
    // The hand may be gone already, and a card that has left the InHand state must not rejoin it.
    if (hand && driver && driver->cardStateType == CardStateType::InHand) hand->JoinAt(driver, savedHandIndex_);
}
