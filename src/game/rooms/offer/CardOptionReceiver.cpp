/*
 * Turns pointer events on one dealt card into at most one selection. A card that is face down is
 * first flipped by a click; a face-up one is chosen at once or, with the mobile setting, outlined
 * until the confirm button is pressed. Every choice passes through Choose, and isSelectable_ is
 * the switch that Choose and Withdraw turn off for good.
 */
#include "game/rooms/offer/CardOptionReceiver.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventMgr.h"
#include "game/cards/CardDriver.h"
#include "game/cards/description/CardInfo.h"
#include "game/cards/view/CardView.h"
#include "game/effects/ConfirmUI.h"
#include "game/rooms/widgets/RoomEffects.h"
#include "game/services/settings/GameSettings.h"
#include "game/services/sound/SoundAt.h"

namespace {
constexpr float kFaceDown = 180;
constexpr float kFlipSeconds = 0.3f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kHoverHeight = 0.04f;
constexpr float kHoverVolume = 0.2f;
constexpr int kHoverTurn = 7;
} // namespace

void CardOptionReceiver::Awake() {
    // The card starts face down even when no flip is needed, so that TurnFront has a turn to
    // animate.
    TurnBack();
    if (!GameSettings::NeedFlipCard) TurnFront();
}

void CardOptionReceiver::OnEnable() {
    EventMgr::AddListener<OnSelectOneCardOptionMessage>({this, &CardOptionReceiver::CancleOutline});
}

void CardOptionReceiver::OnDisable() {
    EventMgr::RemoveListener<OnSelectOneCardOptionMessage>({this, &CardOptionReceiver::CancleOutline});
    // The button's callback may point at this receiver, so it is hidden when the receiver is
    // disabled.
    RoomEffects::HideConfirmButton();
}

void CardOptionReceiver::Withdraw() {
    isSelectable_ = false;
    CancleOutline();
    Pose(0, 0);
}

void CardOptionReceiver::OnPointerEnter(const PointerEvent&) {
    if (!isSelectable_) return;
    Pose(kHoverHeight, static_cast<float>(LookRandom().Range(-kHoverTurn, kHoverTurn)));
    if (isTurnFront_) PlayRandomSoundAt("draw", Object()->Position(), kHoverVolume);
}

void CardOptionReceiver::OnPointerExit(const PointerEvent&) { Pose(0, 0); }

void CardOptionReceiver::OnPointerClick(const PointerEvent&) {
    if (!isSelectable_) return;
    if (!isTurnFront_) {
        TurnFront();
    } else if (GameSettings::UseMobileClickType) {
        // Sent before the outline is switched on, because this receiver listens too and would
        // otherwise remove its own mark.
        EventMgr::Trigger<OnSelectOneCardOptionMessage>();
        driver->CardView()->SetOutlineActive(true);
        ConfirmUI::Instance()->ShowConfirmButton({this, &CardOptionReceiver::Choose});
    } else {
        Choose();
    }
}

Ref<SceneObject> CardOptionReceiver::Face() const { return driver->CardView()->Object(); }

// Moves the view's object, while the controller slides the object that holds this component. The
// last angle repeats the current side, so hovering over a face-down card does not reveal it.
void CardOptionReceiver::Pose(float height, float turn) const {
    TweenLocalMove(Face(), Axis::Y, height, kHoverSeconds);
    TweenLocalRotate(Face(), Euler(0, turn, isTurnFront_ ? 0 : kFaceDown), kHoverSeconds);
}

void CardOptionReceiver::SetFront(bool front) {
    isTurnFront_ = front;
    // The card's info is off while it lies face down.
    if (const auto info = Object()->Get<CardInfo>()) info->IsEnable = front;
}

void CardOptionReceiver::TurnBack() {
    SetFront(false);
    Face()->SetLocalRotation(Euler(0, 0, kFaceDown));
}

void CardOptionReceiver::TurnFront() {
    SetFront(true);
    TweenLocalRotate(Face(), kNoRotation, kFlipSeconds);
    PlayRandomSoundAt("draw", Object()->Position());
}

void CardOptionReceiver::Choose() {
    // Reads and clears the flag in one step, so a second click or a late confirm after Withdraw
    // raises nothing.
    if (!std::exchange(isSelectable_, false)) return;
    PlayRandomSoundAt("pop1", Object()->Position());
    OnSelectEvent.Invoke(driver);
}

void CardOptionReceiver::CancleOutline() { driver->CardView()->SetOutlineActive(false); }
