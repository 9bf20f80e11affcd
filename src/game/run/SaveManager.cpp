/*
 * Builds one record from the run's own part, the room's details, the queue and the dialog counts,
 * and writes it to a single file. Load and CarriedDialogCounts read that file back and put it
 * through the same FindSaveFault check. A switch may save while the next room is still being
 * prepared, so the room's type can be passed in.
 */
#include "game/run/SaveManager.h"

#include "engine/core/Log.h"
#include "game/effects/PopTextPanel.h"
#include "game/run/Player.h"
#include "game/run/RogueManager.h"
#include "game/run/SceneSwitcher.h"
#include "game/run/save/SaveCheck.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/saves/SaveUtils.h"

void SaveManager::SaveCurrent(const RogueManager& rogueMgr, std::optional<SceneType> sceneType,
                              const RoomSaveDetails& details) {
    // The health test also stops a save at 0 health when the run is not yet marked as lost.
    if (rogueMgr.IsGameLose() || rogueMgr.player->data->Health() <= 0) {
        return Log::Warning("Skip saving because player is dead.");
    }
    // A scene on its way out has had its modifiers cleared, and the save may be what is being loaded.
    if (rogueMgr.IsRunOver() || GameSceneManager::IsLoadPending()) return;

    const auto switcher = SceneSwitcher::Instance();
    SaveData save = rogueMgr.CaptureSaveData();
    // Without a switcher the record falls back to the overworld, which needs no room details.
    save.currentSceneType = sceneType.value_or(switcher ? switcher->CurrentSceneType() : SceneType::OverWorld);
    if (save.currentSceneType == SceneType::Battle && details.battleConfig) {
        save.battleConfigName = details.battleConfig->name;
    }
    save.chestItemCount = details.chestItemCount;
    save.chestIsBossItem = details.chestIsBossItem;
    save.cardOptionConfig = details.cardOptionConfig;
    // SwitchToNextChainedSceneOr has already taken the room being entered off the queue, so the
    // record does not hold it twice.
    if (switcher) save.pendingSceneChain = switcher->GetPendingSceneChainSnapshot();
    if (dialogCounts) save.npcDialogTriggerCounts = dialogCounts();

    if (!SaveUtils::Save(kFileName, save)) {
        if (const auto notices = PopTextPanel::Instance()) notices->Show("存档失败，这一步的进度没有保存");
    }
    OnRunSaved().Invoke();
}

bool SaveManager::Exists() { return SaveUtils::Exists(kFileName); }

Shared<SaveData> SaveManager::Load() {
    auto save = SaveUtils::Load<SaveData>(kFileName);
    // A null save counts as having no fault and is returned as it is. The log and the setting
    // aside below are for a record that was read but fails the check.
    const auto fault = save ? FindSaveFault(*save) : std::nullopt;
    if (!fault) return save;
    Log::Error("Load failed: {}: {}", SaveUtils::GetFilePath(kFileName), *fault);
    SaveUtils::SetAside(kFileName);
    return nullptr;
}

std::optional<NPCDialogTriggerCountSaveData> SaveManager::CarriedDialogCounts() {
    // Nothing is taken from a save that Continue would refuse; Continue reports it and sets it aside.
    const auto carried = SaveUtils::Peek<SaveData>(kFileName);
    if (!carried || FindSaveFault(*carried)) return std::nullopt;
    return carried->npcDialogTriggerCounts;
}

void SaveManager::ClearCurrent() { SaveUtils::Delete(kFileName); }

Shared<BattleConfig> SaveManager::LoadBattleConfig(const SaveData& saveData) {
    for (const auto& battle : ConfigLoader::BatlleConfigs) {
        // Battles are matched by name, so renaming one makes older saves lose it, and
        // RestoreSavedScene then opens the overworld.
        if (battle->name == saveData.battleConfigName) return battle;
    }
    return nullptr;
}

Signal<>& SaveManager::OnRunSaved() {
    // Made on first use, so it can be connected to at any point of start-up.
    static Signal<> signal;
    return signal;
}
