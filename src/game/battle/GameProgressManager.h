#pragma once
// Counts the turns of one battle and decides when it is won. The battle manager owns it. A battle is lost only through
// the player's health, which is the run's business.

#include "engine/core/Tracked.h"

struct BattleConfig;

class GameProgressManager final : public Tracked {
public:
    // Places the first enemies and queues every wave.
    explicit GameProgressManager(const BattleConfig& config);

    // Won once every configured turn has passed and no enemy is queued or alive.
    void CheckIsWin();
    // Queues the win behind whatever is being resolved. Nothing happens a second time, or once the run is lost.
    void WinCurrentGame();
    // Tests for the win, then counts the turn.
    void OnBattleEnd();

    int CurrentTurnNum() const { return currentTurnNum_; }
    int MaxTurnNum() const { return maxTurnNum_; }
    bool IsLastTurn() const { return maxTurnNum_ == currentTurnNum_ + 1; }
    bool IsCurrentGameWin() const { return isCurrentGameWin_; }
    bool IsCurrentGameLose() const;
    bool IsGameEnd() const { return IsCurrentGameWin() || IsCurrentGameLose(); }

private:
    void SetCurrentTurnNum(int turn);

    int currentTurnNum_ = 0;
    int maxTurnNum_ = 0;
    bool isCurrentGameWin_ = false;
};
