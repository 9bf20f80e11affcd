/*
 * Runs a battle by stepping a state machine each frame and passing requests on to the deck, sun,
 * environment and UI managers. InitEnvironment must come first, because InitAsync reads the
 * configuration it stores; AnnounceBattle then opens the player's phase. Ending a turn switches to
 * StateBattle, and the turn-end event later runs the postponed actions and updates the wave
 * display. The win event pays the reward and asks for the next room.
 */
#include "game/battle/BattleManager.h"

#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/BattleRewards.h"
#include "game/battle/DeckManager.h"
#include "game/battle/EnvironmentMgr.h"
#include "game/battle/GameProgressManager.h"
#include "game/battle/PlayerInput.h"
#include "game/battle/SunManager.h"
#include "game/battle/states/StateBattle.h"
#include "game/battle/states/StateDefault.h"
#include "game/battle/states/StateDisplay.h"
#include "game/battle/states/StateObserve.h"
#include "game/battle/view/BattleUImanager.h"
#include "game/cards/CardFactory.h"
#include "game/run/RogueManager.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/definitions/BattleEnvironmentSO.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/messages/GameEventMessage.h"
#include "game/services/sound/MusicManager.h"
#include "game/services/sound/SoundAt.h"

void BattleManager::OnEnable() {
    EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>({this, &BattleManager::OnGameWin});
}

void BattleManager::OnDisable() {
    EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameWinCoroutine>({this, &BattleManager::OnGameWin});
}

void BattleManager::Update() { fsm_.Update(); }

void BattleManager::InitEnvironment(Shared<const BattleConfig> config) {
    battleConfig_ = std::move(config);
    // The opening pile is shuffled in InitAsync, so the deck needs its battle generator before
    // that.
    DeckMgr->PrepareBattleRandom();
    const BattleEnvironmentSO& field = *battleConfig_->EnvironmentSO;
    environmentMgr->InitEnvironment(field);
    // The override flag decides alone: when it is set with an empty clip, the field's music is not
    // used instead, and whatever is playing goes on.
    const auto& music = battleConfig_->OverrideMusic ? battleConfig_->OverrideMusicClip : field.Music;
    if (const auto player = MusicManager::Instance(); player && !music.empty()) player->PlayMusic(music, true);
}

Routine BattleManager::InitAsync() {
    fsm_.InitDefaultState<StateDefault>();
    // One condition serves all three waiting states. The phase is tested first, so PlayerInput is
    // not asked while a turn is being resolved.
    const auto endsTurn = [this] { return IsPlayerPhase() && PlayerInput::EndMyTurn(); };
    fsm_.AddTransition<StateDefault, StateBattle>(endsTurn);
    fsm_.AddTransition<StateObserve, StateBattle>(endsTurn);
    fsm_.AddTransition<StateDisplay, StateBattle>(endsTurn);
    // This can take several frames, in which Update already steps the state machine although
    // progressMgr_ is still null.
    co_await DeckMgr->PutCardAsync(RogueManager::Instance()->GetPlayerCardInventory());
    sunMgr->Init(uiManager);
    progressMgr_ = MakeShared<GameProgressManager>(*battleConfig_);
    ShowWaveProgress();
    using TurnEnd = EventDefine_Game::OnBattleEndCoroutine;
    EventMgrCoroutine::AddListener<TurnEnd>({this, &BattleManager::ExecuteTodoInTheNextTurnOfStart});
    EventMgrCoroutine::AddListener<TurnEnd>({this, &BattleManager::OnBattleEnd});
    DeckMgr->Init();
    EventMgr::Trigger<GameEventMessage::OnInitialTurnStart>();
}

void BattleManager::AnnounceBattle() {
    announced_ = true;
    uiManager->SetEndTurnButton(true);
    EventMgr::Trigger<EventDefine_Game::OnBattleInit>();
}

bool BattleManager::IsPlayerPhase() const {
    // The order of the tests matters: announced_ stays false during the set-up, which keeps
    // progressMgr_ from being dereferenced before InitAsync has made it.
    return announced_ && IsEnabled() && !progressMgr_->IsGameEnd() && !fsm_.IsCurrentType<StateBattle>();
}

void BattleManager::EndMyTurn() {
    if (MyInput::IsEnabled()) EndMyTurnForce();
}

void BattleManager::EndMyTurnForce() {
    // Once StateBattle is current, a repeated request stops here.
    if (!IsPlayerPhase()) return;
    uiManager->ShowEnemyTurnStartUI();
    fsm_.SwitchState<StateBattle>(true);
}

void BattleManager::WinTheGame() {
    if (progressMgr_) progressMgr_->WinCurrentGame();
}

void BattleManager::JoinCardInHand(CardType type) { DeckMgr->handManager->Join(CardFactory::CreateCard(type)); }

void BattleManager::UIFadeInOrOut(bool isIn) { uiManager->FadeEnterOrQuit(isIn); }

void BattleManager::AddSunCount(int count) { sunMgr->AddSun(count); }
void BattleManager::AddSunCount(int count, Vec3 position) { sunMgr->AddSun(count, position); }
int BattleManager::GetSunCount() const { return sunMgr->CurrentSunCount; }
void BattleManager::ClearSunCount() { sunMgr->Clear(); }

// An action that adds another is planning for the turn after.
Routine BattleManager::ExecuteTodoInTheNextTurnOfStart() {
    // The signal is swapped for an empty one before it is invoked. An action added by a running
    // one therefore lands in the new signal and waits for the next turn end.
    std::exchange(TodoInTheNextTurnOfStart, {}).Invoke();
    co_return;
}

Routine BattleManager::OnBattleEnd() {
    // The display reads its turn number from the progress, so it is refreshed after the progress
    // has handled the turn end.
    progressMgr_->OnBattleEnd();
    ShowWaveProgress();
    co_return;
}

// A boss's waves never run out, so there is nothing to count down.
void BattleManager::ShowWaveProgress() {
    const int waves = battleConfig_->battleType == BattleType::Boss ? 0 : progressMgr_->MaxTurnNum();
    // With 10 waves in turn 3 this shows 7 left of 10; in turn 12 the count is held at 0. A boss
    // battle shows 0 of 0.
    uiManager->SetWaveProgress(std::max(0, waves - progressMgr_->CurrentTurnNum()), waves);
}

Routine BattleManager::OnGameWin() {
    PlaySoundAt("win", Object()->Position());
    uiManager->SetEndTurnButton(false);
    BattleRewards::RewardMoney(battleConfig_->battleType);
    BattleRewards::LeaveForRewards(battleConfig_->battleType);
    co_return;
}
