/*
 * Places cards on a cell and takes them off, keeping the cell's occupant and the card's TargetGrid
 * in step. SetCard starts a routine that changes the occupancy before its first wait and sends the
 * move and display messages after later ones. Marks hear of arrivals and departures through
 * NotifyMarks, and the water flag outlasts the card, so the next one floats too. Lines, arrows and
 * covers are handed to the cell's view.
 */
#include "game/battle/CardGrid.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/battle/GridManager.h"
#include "game/battle/view/CellView.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/view/CardView.h"
#include "game/services/messages/EventDefine_Dialog.h"

namespace {

constexpr Vec3 kDropTilt{-35, 0, 10};
constexpr float kDropHeight = 0.1f;
constexpr float kDropTurnSeconds = 0.3f;
constexpr float kDropSeconds = 0.4f;
constexpr float kSlideSeconds = 0.2f;

void AnnounceDisplay(const Shared<Card>& card, OnCardDisplayPlacementType placementType) {
    EventMgr::Trigger(GameEventMessage::OnCardDisplay{.targetCard = card, .placementType = placementType});
    if (!card->cardData->HasCustomArt()) return;
    // The flag lives in GridManager and is shared by the cells. The exchange sets it and returns
    // the old value, so the first such card of the battle gets true and later ones false.
    const bool isFirst = !std::exchange(GridManager::Instance()->hasTriggeredGraffitiDialogThisBattle, true);
    EventMgr::Trigger(EventDefine_Dialog::SceneBattle::OnPlayerGraffitiCardDisplay{
        .targetCard = card, .IsFirstGraffitiCardThisBattle = isFirst});
}

} // namespace

Vec3 CardGrid::Position() const { return Object()->Position(); }

void CardGrid::SetCard(Ref<CardDriver> driver, bool isImmediately, bool triggerOnCardDisplayEvent,
                       OnCardDisplayPlacementType placementType) {
    StartRoutine(SetCardCouroutine(std::move(driver), isImmediately, triggerOnCardDisplayEvent, placementType));
}

Routine CardGrid::SetCardCouroutine(Ref<CardDriver> driver, bool isImmediately, bool triggerOnCardDisplayEvent,
                                    OnCardDisplayPlacementType placementType) {
    ++placing_;
    // A counter, not a flag, because a second placement can begin while an earlier one is still
    // waiting. The scope guard lowers it however the routine ends.
    const ScopeExit placed([this] { --placing_; });
    // The card is held here so that it can still be announced if its driver is gone after the
    // waits.
    const Shared<Card> card = driver->Card();
    // Read before the removals below, which clear the driver's TargetGrid.
    const Ref<CardGrid> source = driver->TargetGrid();
    // If the driver already stands here, this clears its TargetGrid too, and the next test finds
    // no previous cell to empty.
    RemoveCard();
    // It leaves before it arrives, so that a mark which covers both cells ends up with the card inside.
    if (const auto previous = driver->TargetGrid()) previous->RemoveCard();
    // The marks are told while the cell still counts as empty; a watcher must use the driver it is
    // given, not ask the cell.
    NotifyMarks(&GridMark::OnCardAdd, driver);
    currentCard_ = driver;

    driver->CardView()->ResetPos();
    MoveOntoCell(driver->Object(), isImmediately);
    driver->cardStateType = CardStateType::Battle;
    driver->CardView()->SetCostTextColor(Colors::kWhite);
    driver->SetTargetGrid(this);
    co_await NextFrame();

    // This acts on whoever stands here after the wait, which need not be the driver just placed.
    ApplyWaterEffect(isWaterEffected_);
    if (isWaterEffected_) co_await NextFrame();
    // A card that came from no cell, or was put back on its own, has not moved and sends no move
    // message.
    if (driver && source && source != this) {
        EventMgr::Trigger(GameEventMessage::OnCardMoved{
            .movedCard = card, .movedDriver = driver, .sourceGrid = source, .targetGrid = this});
    }
    // Dropped cards wait the same 0.2 seconds, so their display message goes out before the
    // 0.4-second bounce is over.
    co_await Seconds(kSlideSeconds);
    if (triggerOnCardDisplayEvent && !card->cardData->IsEnemy) AnnounceDisplay(card, placementType);
}

void CardGrid::MoveOntoCell(const Ref<SceneObject>& object, bool isImmediately) {
    if (!isImmediately) {
        TweenRotate(object, kNoRotation, kSlideSeconds);
        TweenMove(object, Position(), kSlideSeconds).SetEase(Ease::InOutCirc);
        return;
    }
    // Tweens still running on the object would pull against the drop.
    Tween::KillAll(object);
    object->SetRotation(Euler(kDropTilt));
    object->SetPosition(Position() + Object()->Up() * kDropHeight);
    TweenRotate(object, kNoRotation, kDropTurnSeconds);
    TweenMove(object, Position(), kDropSeconds).SetEase(Ease::OutBounce);
}

void CardGrid::RemoveCard() {
    const Ref<CardDriver> leaving = currentCard_;
    if (!leaving) return;
    // Done while currentCard_ is still set, since the effect reaches the card through it.
    // isWaterEffected_ keeps its value for the next occupant.
    ApplyWaterEffect(false);
    // A dead card must stay marked as dead after leaving its cell.
    if (leaving->cardStateType != CardStateType::Dead) leaving->cardStateType = CardStateType::Default;
    leaving->SetTargetGrid(nullptr);
    NotifyMarks(&GridMark::OnCardRemove, leaving);
    currentCard_ = nullptr;
}

void CardGrid::NotifyMarks(GridMark::Watcher GridMark::* watcher, const Ref<CardDriver>& driver) {
    // The loop walks a copy of the map, so a watcher may add or remove marks on this cell
    // meanwhile.
    for (const auto& [name, mark] : OrderedMap(cardMarks_)) (mark.*watcher)(driver);
}

void CardGrid::AddGridMark(const std::string& markName, GridMark::Watcher onAdd, GridMark::Watcher onRemove) {
    if (cardMarks_.Contains(markName)) return;
    // A card already standing here counts as arriving, just as RemoveGridMark reports it as
    // leaving, so the two calls stay paired.
    if (currentCard_) onAdd(currentCard_);
    cardMarks_[markName] = {std::move(onAdd), std::move(onRemove)};
}

void CardGrid::RemoveGridMark(const std::string& markName) {
    if (currentCard_) cardMarks_.GetOr(markName).OnCardRemove(currentCard_);
    cardMarks_.Remove(markName);
}

void CardGrid::SetCover(GridCoverType type) {
    // An unregistered type is logged and leaves the present cover in place.
    if (const GridCover* cover = GridManager::GetCoverData(type)) {
        SetCover(*cover);
    } else {
        Log::Error("havent register this Cover type:{}", type);
    }
}

void CardGrid::SetCover(const GridCover& cover) { view->ShowCover(cover); }

void CardGrid::SetWaterEffectEnabled(bool enabled) {
    isWaterEffected_ = enabled;
    ApplyWaterEffect(enabled);
}

void CardGrid::ApplyWaterEffect(bool isEnable) {
    if (currentCard_ && currentCard_->CardView()) currentCard_->CardView()->SetFloating(isEnable);
}

void CardGrid::ShowLine(bool isActive) { view->ShowLine(isActive); }
void CardGrid::ChangeLineColor(Color color) { view->SetLineEmission(color); }
void CardGrid::SetLineAnimation(const std::string& animationName) { view->PlayLineAnimation(animationName); }
void CardGrid::ShowAttackRange(bool isActive, int direction) { view->ShowArrow(isActive, direction); }
