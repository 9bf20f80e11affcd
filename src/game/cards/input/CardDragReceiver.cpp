/*
 * Turns a drag over the board into a card usage. OnBeginDrag picks the card up and lets the
 * possible usages enter selection, OnDrag feeds them the cells under the pointer, and OnEndDrag
 * runs the one that fits the cell or cancels. The list selecting_ doubles as the sign that a drag
 * is on: once EndSelection has emptied it, further drag calls move nothing.
 */
#include "game/cards/input/CardDragReceiver.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CardGrid.h"
#include "game/cards/CardDriver.h"
#include "game/cards/description/CardInfo.h"
#include "game/cards/merge/FormulaManager.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/Tags.h"
#include "game/cards/usage/Usage_Merge.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/SoundAt.h"

bool CardDragReceiver::IsDraggable() const { return !driver->IsEnemy() && driver->IsOnBoard(); }

// Made on first request and then kept, so each later call gives the same object. OnBeginDrag
// relies on that when it compares usages by pointer.
const Shared<CardUsage>& CardDragReceiver::MergeUsage() {
    if (!usageMerge_) {
        usageMerge_ = MakeShared<Game::Cards::Usage::Usage_Merge>();
        usageMerge_->Init(driver->Card(), nullptr);
        usageMerge_->SetDriver(driver);
    }
    return usageMerge_;
}

// The card's own usage counts only while the card has CS_Moveable; otherwise merging is all that a
// drag can do.
Shared<CardUsage> CardDragReceiver::CurrentUsage() {
    const auto& own = driver->Card()->Usage;
    return own && driver->Skills().IsContainsSkill<CS_Moveable>() ? own : MergeUsage();
}

// An occupied cell whose card merges with this one gives the merge usage. Any other cell, null
// included, falls back to the current usage, which may then refuse it.
Shared<CardUsage> CardDragReceiver::ResolveUsageAtTargetGrid(const Ref<CardGrid>& cell) {
    const auto run = RogueManager::Instance();
    const bool merges = cell && !cell->IsEmpty() && run && run->player && run->player->FormulaManager &&
                        run->player->FormulaManager->IsMergeable(cell->GetCardDriver()->Card(), driver->Card());
    return merges ? MergeUsage() : CurrentUsage();
}

void CardDragReceiver::OnBeginDrag() {
    PlayRandomSoundAt("draw2", driver->Position());
    // A card that is still dropping onto its cell would otherwise come back to mid-air.
    Tween::CompleteAll(Object());
    carried_.PickUp(Object());
    // Its own tooltip would travel along and cover the cells that it is carried to.
    const auto info = Object()->Get<CardInfo>();
    info->IsEnable = false;
    info->OnPointerExit();
    selecting_ = {CurrentUsage()};
    // Without a move usage the current one already is the merge usage, and adding it again would
    // enter it twice.
    if (selecting_.front() != MergeUsage()) selecting_.push_back(MergeUsage());
    for (const auto& usage : selecting_) usage->OnEnterSelect();
}

void CardDragReceiver::OnDrag() {
    // The card can leave the board in mid-drag. Its selection then ends here, and the empty list
    // keeps the card from following the pointer.
    if (!driver->IsOnBoard()) EndSelection();
    if (selecting_.empty()) return;
    detector_.RaycastHoverDetect({this, &CardDragReceiver::HandleGridEnter}, {this, &CardDragReceiver::HandleGridExit});
    carried_.FollowPointer();
    selecting_.front()->OnSelectUpdate();
}

void CardDragReceiver::OnEndDrag() {
    const auto hovered = detector_.GetCurrentHit();
    const auto cell = hovered ? hovered->Object()->Get<CardGrid>() : nullptr;
    if (!cell || selecting_.empty() || !driver->IsOnBoard()) {
        CancelDrag();
        return;
    }
    // The usage reports back through OnUsageExecuteOver, so a refused drop still sends the card
    // home after the selection has ended.
    BattleManager::StartBattleRoutine(
        ResolveUsageAtTargetGrid(cell)->ExecuteAtTargetGrid(cell, {this, &CardDragReceiver::OnUsageExecuteOver}));
    EndSelection();
}

void CardDragReceiver::CancelDrag() {
    // An empty list means that the selection is already over, so the card is left where it is.
    if (!selecting_.empty()) carried_.ReturnToBeginTransform();
    EndSelection();
}

void CardDragReceiver::OnUsageExecuteOver(bool success) {
    if (!success) carried_.ReturnToBeginTransform();
}

void CardDragReceiver::HandleGridEnter(const Ref<SceneObject>& cell) {
    for (const auto& usage : selecting_) usage->OnGridEnter(cell);
}

void CardDragReceiver::HandleGridExit(const Ref<SceneObject>& cell) {
    for (const auto& usage : selecting_) usage->OnGridExit(cell);
}

void CardDragReceiver::EndSelection() {
    // The list is emptied before the first OnExit, so a nested or repeated call finds no usage to
    // leave twice.
    for (const auto& usage : std::exchange(selecting_, {})) usage->OnExit();
    // A new detector carries no hovered cell over into the next drag.
    detector_ = RayDetector(Layer::Grid);
    if (const auto info = Object()->Get<CardInfo>()) info->IsEnable = true;
}
