/*
 * Moves the face of a hand card as the pointer comes and goes, and turns a left click into either
 * the display state or a refusal. Each handler first checks that the card is still in the hand, so
 * late pointer calls do nothing.
 */
#include "game/cards/input/CardClickReceiver.h"

#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleManager.h"
#include "game/battle/states/StateDisplay.h"
#include "game/cards/CardDriver.h"
#include "game/cards/view/CardView.h"
#include "game/services/sound/SoundAt.h"

void CardClickReceiver::OnPointerEnter(float moveDirScale) {
    if (driver->cardStateType != CardStateType::InHand) return;
    // The target is an absolute local position, so repeated enters do not add up. A scale of 2
    // gives (0, 0.04, 0.08).
    TweenLocalMove(driver->CardView()->Object(), PointerEnterLocalMoveDir * moveDirScale, PointerEnterDuration);
}

void CardClickReceiver::OnPointerExit() {
    if (driver->cardStateType != CardStateType::InHand) return;
    TweenLocalMove(driver->CardView()->Object(), Vec3(0), PointerExitDuration);
}

void CardClickReceiver::OnLeftClick() {
    if (driver->cardStateType != CardStateType::InHand) return;
    if (driver->IsAbleToDisplay()) {
        BattleManager::Instance()->GetFSM().SwitchState<StateDisplay>(true)->Set(driver);
    } else {
        driver->CardView()->Shake();
        PlaySoundAt("error", driver->Position());
    }
}
