/*
 * Declares a reward room that keeps its progress as a group index and a refresh count, from which
 * the current offer is drawn.
 */
#pragma once
// The card reward after a battle: groups of offers, one after the other, and one refresh paid in sanity.

#include "game/rooms/TableRoom.h"
#include "game/rooms/reward/CardRewardDraw.h"
#include "game/run/RoomInterfaces.h"

class Button3D;
class CardOptionDisplayer;
class WorldText;

class SceneCardOption final : public TableRoom, public ICardOptionRoom {
public:
    static constexpr int RefreshCostHealth = 5;
    static constexpr Color NormalTipColor = Colors::kWhite;
    static constexpr Color PaidTipColor = Colors::kRed;

    static void Build(const Ref<SceneObject>& root);

    // Has to come before OnBeginEnter, which saves the config, and OnEnter, which reads it.
    void Init(const SceneCardOptionConfig& config) override { sceneConfig_ = config; }
    Routine OnBeginEnter() override;
    void OnEnter() override;
    Routine OnBeginExit() override;
    // Checked every frame, since health and the pick animation change without telling this room.
    void Update() override { UpdateRefreshUI(); }

    bool CanRefreshCurrentOption() const;
    void Refresh();
    // Ends the group that is shown.
    void Continue();

private:
    // A count of zero or less still gives one group.
    int GroupCount() const { return std::max(1, sceneConfig_.rewardGroupCount); }
    void DisplayCurrentReward();
    void HandleRewardCompleted();
    void UpdateRefreshUI();
    void SwitchOut() override;

    Ref<CardOptionDisplayer> displayer_;
    Ref<Button3D> refreshButton_;
    Ref<WorldText> refreshTipText_;

    SceneCardOptionConfig sceneConfig_;
    CardRewardDraw draw_;
    // Empty means that nothing is on show, which also rules out a refresh.
    CardConfigList currentReward_;
    double nextContinueTime_ = 0;
    int currentRewardIndex_ = 0;
    // Belongs to the current group and goes into its seed, unlike hasUsedRefresh_, which holds for
    // the visit.
    int currentGroupRefreshCount_ = 0;
    bool hasUsedRefresh_ = false;
};
