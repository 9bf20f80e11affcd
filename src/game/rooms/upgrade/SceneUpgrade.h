/*
 * Holds the state shared by the campfire's tiles, picking table and sleep panel. Build creates the
 * parts, and OnEnter prepares the choices before the tiles are shown.
 */
#pragma once
// The campfire. The player does one of three things: upgrades a plant, sleeps, or removes a card for free.

#include "game/rooms/TableRoom.h"
#include "game/rooms/widgets/PickingTable.h"

class CanvasGroup;
class SleepPanel;
class UpgradeOptionElement;
class WorldText;
struct UpgradeContent;

class SceneUpgrade final : public TableRoom {
public:
    static void Build(const Ref<SceneObject>& root);

    Routine OnBeginEnter() override;
    void OnEnter() override;

    void StartUpgrade();
    void CancleUpgrade();
    void StartSleep();
    void StartDelete();

private:
    void BuildCamp();
    void BuildActions();
    void ShowUI();
    void HideUI();
    void ShowUpgradeSystem(bool shown);
    void OnConfirm();
    Routine Upgrade(Ref<CardForDisplay> card);
    Routine Sleep();
    Routine DeleteCoroutine();

    Ref<VirtualCamera> upgradeCamera_;
    // Raised above `upgradeCamera_` while the upgrade plays.
    Ref<VirtualCamera> upgradeFocusCamera_;
    Ref<SceneObject> camp_;
    PickingTable upgradeSystem_;
    Ref<WorldText> tipText_;
    Ref<CanvasGroup> canvasGroup_;
    Ref<UpgradeOptionElement> upgradeButton_;
    Ref<UpgradeOptionElement> sleepButton_;
    Ref<UpgradeOptionElement> deleteButton_;
    // Only one of these two shows at a time, as ShowUpgradeSystem switches them.
    Ref<SceneObject> leaveButton_;
    Ref<SceneObject> cancelButton_;
    Ref<SleepPanel> sleepPanel_;
    // Null until OnEnter rolls it; points at an entry held by UpgradeContent and is not owned
    // here.
    const UpgradeContent* selectedUpgradeContent_ = nullptr;
};
