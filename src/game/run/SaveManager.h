#pragma once
// Writes, reads and deletes the run save. It holds no state.

#include <functional>

#include "game/run/save/SaveData.h"
#include "game/services/BaseMonoManager.h"

struct BattleConfig;
class RogueManager;

// What a room needs in the save to be opened again just as it is.
struct RoomSaveDetails {
    Shared<const BattleConfig> battleConfig;
    int chestItemCount = 0;
    bool chestIsBossItem = false;
    std::optional<SceneCardOptionConfig> cardOptionConfig;
};

class SaveManager final : public BaseMonoManager<SaveManager> {
public:
    static constexpr const char* kFileName = "saveName";

    // Saves the run at that room (by default the current one), with the rooms queued after it. Nothing is saved once
    // the run is over.
    void SaveCurrent(const RogueManager& rogueMgr, std::optional<SceneType> sceneType, const RoomSaveDetails& details);

    static bool Exists();
    // A record that a run can be continued from, or none. A file that is there but unusable is logged and set aside.
    static Shared<SaveData> Load();
    static void ClearCurrent();
    // None when the record names no known battle.
    static Shared<BattleConfig> LoadBattleConfig(const SaveData& saveData);

    // Raised after each save, for what is kept elsewhere at the same moments.
    static Signal<>& OnRunSaved();
    // The dialog counts that each run save carries, kept on a floor above and wired at start-up. Without it a save
    // carries none.
    static inline std::function<NPCDialogTriggerCountSaveData()> dialogCounts;
    // The dialog counts that the run save on the disk carries; none when the run could not be continued from it.
    // Read without a word: the file is reported, and set aside, when the run is continued.
    static std::optional<NPCDialogTriggerCountSaveData> CarriedDialogCounts();
};
