/*
 * Sets up a battle's enemies, counts its turns and tests for the win. The test runs whenever a
 * card is killed and at each turn end. A win is recorded at once, but its announcement waits in
 * the global command sequence.
 */
#include "game/battle/GameProgressManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/GridManager.h"
#include "game/battle/states/StateDisplay.h"
#include "game/cards/CardDriver.h"
#include "game/run/GameBattleState.h"
#include "game/run/RogueManager.h"
#include "game/services/messages/EventDefine_Dialog.h"
#include "game/services/messages/EventDefine_Game.h"

namespace {

bool IsCardEffectRunning() {
    const auto battle = BattleManager::Instance();
    return battle && battle->GetFSM().GetState<StateDisplay>()->IsExecuting();
}

// The rest of the resolution or of the winning card's effect runs first, and may still cost the player's last sanity.
Routine AnnounceWin(Ref<GameProgressManager> progress) {
    // The wait also ends if the progress object is destroyed, and the test below then skips the
    // announcement. Loss is tested after the wait because the effects still running can cause it.
    co_await Until([progress] { return !progress || !IsCardEffectRunning(); });
    if (progress && !progress->IsCurrentGameLose()) {
        co_await EventMgrCoroutine::Trigger<EventDefine_Game::OnGameWinCoroutine>();
    }
}

} // namespace

GameProgressManager::GameProgressManager(const BattleConfig& config) : maxTurnNum_(Count(config.turnList)) {
    const auto enemies = EnemyGenerator::Instance();
    Log::Info("Generating initial cards on battlefield...");
    enemies->GenerateEnemyByAccurateCardSet(config.initialCardConfig);
    for (const auto& turn : config.turnList) enemies->EnqueueData(turn.CardSetList);
    // This last wave holds only empty slots. They do not count as upcoming enemies, so they cannot
    // hold up the win.
    enemies->EnqueueData({});
    enemies->RefreshNextList();
    SetCurrentTurnNum(0);
    EventMgr::AddListener<GameEventMessage::OnCardKilled>({this, &GameProgressManager::CheckIsWin});
}

bool GameProgressManager::IsCurrentGameLose() const {
    const auto run = RogueManager::Instance();
    return run && run->IsGameLose();
}

void GameProgressManager::CheckIsWin() {
    // Turns count from 0. With three configured turns, kills during turns 0 to 2 cannot win, and
    // neither can the test at the end of turn 2, which runs before the counter rises. Turn 3 is
    // the first that can.
    if (currentTurnNum_ < maxTurnNum_ || EnemyGenerator::Instance()->HasUpcomingEnemyCard()) return;
    // An enemy that walks off the board is announced while it still stands on its cell.
    for (const auto& enemy : GridManager::Instance()->GetAllEnemyCardDriver()) {
        if (enemy->IsOnBoard()) return;
    }
    WinCurrentGame();
}

void GameProgressManager::WinCurrentGame() {
    if (IsGameEnd()) return;
    // Set before the event and the queued routine, so that a further call stops at the test above.
    isCurrentGameWin_ = true;
    GameBattleState::IsGameEnd = true;
    EventMgr::Trigger<EventDefine_Dialog::SceneBattle::OnPlayerWin>();
    CmdSequenceManager::GlobalSequence()->AppendCmd(AnnounceWin(this), Cmd::kUntilEnded, true);
}

void GameProgressManager::OnBattleEnd() {
    CheckIsWin();
    SetCurrentTurnNum(currentTurnNum_ + 1);
}

void GameProgressManager::SetCurrentTurnNum(int turn) {
    currentTurnNum_ = turn;
    GameBattleState::CurrentBattleTurnCount = turn;
}
