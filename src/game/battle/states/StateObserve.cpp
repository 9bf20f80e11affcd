/*
 * Raises its camera while the state lasts and asks for the pointed card's range each frame;
 * leaving clears the ranges and lowers the camera again.
 */
#include "game/battle/states/StateObserve.h"

#include "engine/render/VirtualCamera.h"
#include "game/battle/AttackRangeRender.h"
#include "game/battle/view/CameraGroup.h"

void StateObserve::OnEnter() { virtualCamera->SetPriority(CameraGroup::kViewPriority); }

void StateObserve::OnUpdate() { AttackRangeRender::Instance()->ShowCardAttackRange(); }

void StateObserve::OnExit(Ref<MonoBaseState>) {
    AttackRangeRender::Instance()->Clear();
    virtualCamera->SetPriority(0);
}
