/*
 * Keeps the sun count and shows it through the renderer. After Init, changes made through the
 * methods run through SetSun, which stores the value, announces it and redraws. Clearing and
 * income hang on the battle's start and end hooks.
 */
#include "game/battle/SunManager.h"

#include "engine/core/Log.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/run/GameGloabalState.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/messages/GameEventMessage.h"

void SunManager::Init(Ref<ISunUIRenderer> renderer) {
    Log::Info("InitSunManager");
    // Adds instead of setting, so sun granted earlier stays: 1 held plus 2 gives 3.
    CurrentSunCount += InitialSunCount;
    MaxSunCount = SunCountPerTurn;
    uiRenderer_ = std::move(renderer);
    UpdateView();
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>({this, &SunManager::ClearSunCountPerTurn});
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>({this, &SunManager::AddSunCountPerTurn});
}

void SunManager::SetSun(int value) {
    CurrentSunCount = value;
    EventMgr::Trigger<GameEventMessage::OnSunCountChange>();
    UpdateView();
}

void SunManager::AddSun(int value, Vec3 sunStartPos) {
    if (uiRenderer_) uiRenderer_->FlySunToken(sunStartPos);
    AddSun(value);
}

void SunManager::UpdateView() {
    if (uiRenderer_) uiRenderer_->SetSunCountText(CurrentSunCount, MaxSunCount);
}

Routine SunManager::ClearSunCountPerTurn() {
    if (ShouldClearSunPerTurn) Clear();
    co_return;
}

Routine SunManager::AddSunCountPerTurn() {
    // A negative bonus can cut the income to nothing but takes no sun away: 1 with a bonus of -3
    // gives 0.
    AddSun(std::max(0, SunCountPerTurn + GameGloabalState::FriendlySunPerTurnBonus));
    co_return;
}
