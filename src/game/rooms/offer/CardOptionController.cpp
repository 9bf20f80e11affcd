/*
 * Deals a row of cards one by one, lets one be picked, shows it and ends the offer. Each dealt
 * card gets a receiver that reports to OnCardSelect, which adds the card to the deck and replaces
 * the deal routine with the one that shows the pick. Both ways to end, a finished pick and a call
 * from outside, go through Exit, while Clear ends the offer silently.
 */
#include "game/rooms/offer/CardOptionController.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/tween/TransformTweens.h"
#include "framework/cmd/CmdEventCenter.h"
#include "game/cards/CardDriver.h"
#include "game/cards/CardFactory.h"
#include "game/cards/deck/CardInventory.h"
#include "game/rooms/offer/CardOptionReceiver.h"
#include "game/run/RogueManager.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kDealInterval = 0.1f;
constexpr float kDealVolume = 0.5f;
constexpr float kSlideDistance = 0.6f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDismissDepth = 0.5f;
constexpr float kDismissSeconds = 0.3f;
constexpr float kShowSeconds = 0.7f;
} // namespace

CardOptionController::CardOptionController(Ref<Component> host, float displayGap, Ref<SceneObject> displayCenter,
                                           Ref<SceneObject> showPos)
    : host_(std::move(host)),
      displayGap_(displayGap),
      displayCenter_(std::move(displayCenter)),
      showPos_(std::move(showPos)) {}

void CardOptionController::DisplayCardOption(std::vector<Shared<CardConfig>> datas) {
    routine_ = host_->StartRoutine(Deal(std::move(datas)));
}

// Clear runs before OnExit, so a listener that starts the next offer finds the old cards withdrawn
// and the selection flag down.
void CardOptionController::Exit() {
    if (isOver_) return;
    const auto alive = Pin(); // A listener may replace this controller.
    CmdEventCenter::Trigger("CardOptionOver");
    Clear();
    OnExit.Invoke();
}

void CardOptionController::Clear() {
    // Set here and not in Exit, so that an Exit after a plain Clear returns at its guard and
    // OnExit stays silent.
    isOver_ = true;
    hasSelectedCard_ = false;
    routine_.Stop();
    for (; !optionList_.empty(); optionList_.pop_back()) {
        if (!optionList_.back()) continue;
        optionList_.back()->Withdraw();
        optionList_.back()->Object()->Destroy();
    }
}

Routine CardOptionController::Deal(std::vector<Shared<CardConfig>> datas) {
    // Centres the row on displayCenter_: three cards get the places -1, 0 and 1, four get -1.5,
    // -0.5, 0.5 and 1.5, each times the gap.
    float place = -static_cast<float>(Count(datas) - 1) / 2;
    for (const auto& data : datas) {
        DisplaySingleCardOption(data, displayCenter_->Position() + kRight * displayGap_ * place++);
        co_await Seconds(kDealInterval);
    }
}

void CardOptionController::DisplaySingleCardOption(const Shared<CardConfig>& data, Vec3 position) {
    PlayRandomSoundAt("draw", position, kDealVolume);
    const auto driver = CardFactory::CreateCardDriver(CardFactory::CreateCard(data));
    const auto object = driver->Object();
    object->name = fmt::format("Offer_{}", optionList_.size());
    object->SetParent(displayCenter_);
    object->SetPosition(position + kRight * kSlideDistance);
    TweenMove(object, position, kSlideSeconds);

    const auto receiver = object->Add<CardOptionReceiver>(driver);
    receiver->OnSelectEvent.Add({this, &CardOptionController::OnCardSelect});
    optionList_.push_back(receiver);
}

void CardOptionController::OnCardSelect(Ref<CardDriver> driver) {
    // Guards the deck: once a card is picked or the offer is over, no other card is added.
    if (hasSelectedCard_ || isOver_ || !driver) return;
    hasSelectedCard_ = true;
    for (const auto& option : optionList_) option->Withdraw();
    // The card joins the deck before its animation, so ending the offer during the show does not
    // lose it.
    RogueManager::Instance()->GetPlayerCardInventory()->AddCard(driver->Card()->cardData);
    // Stops a deal that is still going; otherwise cards dealt after the pick would arrive
    // selectable.
    routine_.Stop();
    routine_ = host_->StartRoutine(OnCardSelectIenumerator(driver->Object()));
}

Routine CardOptionController::OnCardSelectIenumerator(Ref<SceneObject> picked) {
    TweenRotate(picked, showPos_->Rotation(), kSlideSeconds);
    TweenMove(picked, showPos_->Position(), kSlideSeconds);
    // Loops over a copy because the routine is suspended between steps, and a change to
    // optionList_ would invalidate the iterators.
    for (const auto& option : std::vector(optionList_)) {
        if (option->Object() == picked) continue;
        co_await Seconds(kDealInterval);
        TweenMove(option->Object(), Axis::Z, kDismissDepth, kDismissSeconds);
    }
    co_await Seconds(kShowSeconds);
    PlayRandomSoundAt("draw", picked->Position());
    co_await TweenMove(picked, showPos_->Position() - kForward * kSlideDistance, kSlideSeconds);
    // Must stay last: Clear, called by Exit, stops this routine and destroys the picked card.
    Exit();
}
