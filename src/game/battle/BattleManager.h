#pragma once
// The controller of one battle. It owns the state machine and the progress; the other managers are its neighbours in
// the battle room.

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "framework/fsm/MonoFSM.h"
#include "game/services/BaseMonoManager.h"
#include "game/services/definitions/CardType.h"

struct BattleConfig;
class BattleUImanager;
class DeckManager;
class EnvironmentMgr;
class GameProgressManager;
class SunManager;

class BattleManager final : public BaseMonoManager<BattleManager> {
public:
    // The states react to what everything else did in this frame.
    int ExecutionOrder() const override { return 1000; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The set-up, in order: field and music; piles, sun and enemies; and at last the player's go-ahead.
    void InitEnvironment(Shared<const BattleConfig> config);
    Routine InitAsync();
    void AnnounceBattle();
    // True from OnBattleInit until the battle is decided, except while a turn is being resolved.
    bool IsPlayerPhase() const;

    // Only in the player's phase, with no input handle taken.
    void EndMyTurn();
    void EndMyTurnForce();
    void WinTheGame();
    // A new friendly card, whatever the hand limit.
    void JoinCardInHand(CardType type);
    void UIFadeInOrOut(bool isIn);

    // A negative count spends.
    void AddSunCount(int count);
    // With a token that flies from that point of the world.
    void AddSunCount(int count, Vec3 position);
    int GetSunCount() const;
    void ClearSunCount();
    bool IsSunCountEnough(int cost) const { return GetSunCount() >= cost; }

    // Starts a routine that belongs to the battle rather than to what set it going, such as a play's effect or a
    // creature's entrance: it outlives the card and the state that started it, and stops when the battle room goes, so
    // that none of it runs on into the next room.
    static RoutineHandle StartBattleRoutine(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

    MonoFSM& GetFSM() { return fsm_; }
    const Shared<const BattleConfig>& Config() const { return battleConfig_; }
    // None before the set-up.
    const Shared<GameProgressManager>& Progress() const { return progressMgr_; }

    Ref<DeckManager> DeckMgr;
    Ref<SunManager> sunMgr;
    Ref<EnvironmentMgr> environmentMgr;
    Ref<BattleUImanager> uiManager;
    // Each runs once, at the end of the next resolution.
    Signal<> TodoInTheNextTurnOfStart;

private:
    Routine ExecuteTodoInTheNextTurnOfStart();
    Routine OnBattleEnd();
    Routine OnGameWin();
    void ShowWaveProgress();

    MonoFSM fsm_;
    Shared<const BattleConfig> battleConfig_;
    Shared<GameProgressManager> progressMgr_;
    bool announced_ = false;
};
