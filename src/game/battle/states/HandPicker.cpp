/*
 * Tracks the object under the pointer through the detector, whose enter and exit answers set and
 * clear hovered_, and passes left clicks to its receiver. Release has to follow when the owner
 * stops calling Update, or the card stays lifted.
 */
#include "game/battle/states/HandPicker.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BattleManager.h"
#include "game/battle/view/BattleUImanager.h"
#include "game/cards/CardDriver.h"
#include "game/cards/input/CardClickReceiver.h"
#include "game/services/input/MyInput.h"

namespace {

void Lower(const Ref<SceneObject>& object) {
    if (!object) return;
    if (const auto receiver = object->Get<CardClickReceiver>()) receiver->OnPointerExit();
}

} // namespace

HandPicker::HandPicker(float liftScale)
    : liftScale_(liftScale),
      onEnter_([this](const Ref<SceneObject>& object) {
          // Kept even when the object has no receiver, which is why Update checks for one again.
          hovered_ = object;
          if (const auto receiver = object->Get<CardClickReceiver>()) receiver->OnPointerEnter(liftScale_);
      }),
      onExit_([this] { Lower(std::exchange(hovered_, nullptr)); }) {}

void HandPicker::Update() {
    detector_.RaycastHoverDetect(onEnter_, onExit_);
    if (!hovered_ || !MyInput::GetMouseButtonDown(kLeftButton)) return;
    const auto receiver = hovered_->Get<CardClickReceiver>();
    if (!receiver || receiver->driver->cardStateType != CardStateType::InHand) return;
    // The flash is only a hint; the click is still passed on.
    if (!receiver->driver->IsAbleToDisplay()) BattleManager::Instance()->uiManager->SunCountTextFlash();
    receiver->OnLeftClick();
}

void HandPicker::Release() {
    Lower(std::exchange(hovered_, nullptr));
    // A new detector starts afresh, so a card still under the pointer can be entered again.
    detector_ = RayDetector(Layer::Card);
}
