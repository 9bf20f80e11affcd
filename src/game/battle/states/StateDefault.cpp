/*
 * Runs the board view: raises its camera on entry, then feeds the hand picker and the attack-range
 * display each frame until a forward input leads to StateDisplay. OnExit undoes all three.
 */
#include "game/battle/states/StateDefault.h"

#include "framework/fsm/MonoFSM.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/HandManager.h"
#include "game/battle/PlayerInput.h"
#include "game/battle/states/StateDisplay.h"
#include "game/battle/view/CameraGroup.h"

void StateDefault::OnEnter() {
    DefaultCamera->SetPriority(CameraGroup::kViewPriority);
    HandManager::Instance()->UpdateLayout(false);
}

void StateDefault::OnUpdate() {
    picker_.Update();
    AttackRangeRender::Instance()->ShowCardAttackRange();
    // Comes last, since the switch runs OnExit, which clears what the lines above have just shown.
    if (PlayerInput::Forward()) fsm->SwitchState<StateDisplay>(true);
}

void StateDefault::OnExit(Ref<MonoBaseState>) {
    picker_.Release();
    AttackRangeRender::Instance()->Clear();
    DefaultCamera->SetPriority(0);
}
