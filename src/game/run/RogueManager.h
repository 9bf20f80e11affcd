#pragma once
// One run, from its start or restore to its end. It lives as long as the game scene and owns the battle choice, the
// card drawer and the pity; the player, map, events and saving are components that the scene wires to it.

#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "framework/event/IEventMessage.h"
#include "game/run/Player.h"
#include "game/run/SaveManager.h"
#include "game/run/draw/NextBattleConfigSelector.h"
#include "game/run/draw/RandomCardGetter.h"
#include "game/services/definitions/ItemSO.h"

struct CardFamilySO;
struct PlayerInitialDataSO;
class IRunEvents;
class IRunMap;

enum class GameProcessType { None, GameLose, GameWin };

// On EventMgrCoroutine: the last boss is beaten. The menu loads when the dispatch has ended.
struct OnRunWon : IEventMessage {};

class RogueManager final : public BaseMonoManager<RogueManager> {
public:
    // The chapters' definitions, in order.
    static constexpr std::array kChapters{"Court", "Beach"};
    static constexpr float EventStoreBaseChance = 0.03f;
    static constexpr float EventStoreChanceIncrement = 0.02f;

    // The chapters' definitions. One that does not load keeps its place as none, with a logged error.
    static std::vector<Shared<MapConfigSO>> LoadChapters();
    // The player of the run under way; none without a run or before the player's data is loaded.
    static Ref<Player> ActivePlayer();

    // Starts a new run, or restores the one that SceneDataBridge holds.
    void Awake() override;
    void OnDestroy() override;

    // Chapters. Each gets a fresh seed, from which all seeded streams restart. False, with a logged error, when the
    // chapter has no definition.
    bool LoadNewMap(int index);
    bool HasNextMap() const;
    bool TryLoadNextMap() { return HasNextMap() && LoadNewMap(currentMapIndex + 1); }
    int CurrentMapIndex() const { return currentMapIndex; }
    bool IsSecondChapterMap() const { return currentMapIndex == 1; }
    // In the second chapter, turns the deck's lawn cards into lotus cards.
    void ApplyMapSpecificCardTransforms();

    // Chooses the next battle and counts it.
    Shared<BattleConfig> GetNextBattleConfig(BattleType type);
    Shared<BattleConfig> GetLastBattleConfig() const { return _battleConfigSelector.LastBattleConfig; }
    void SetLastBattleConfig(Shared<BattleConfig> battle) {
        _battleConfigSelector.LastBattleConfig = std::move(battle);
    }

    // An event node turns out to be a store with a chance that grows until a store is entered.
    bool ShouldRedirectEventNodeToStore() const;
    void MarkEventNodePassed();
    void MarkStoreEntered() { CurrentEventStoreChance = EventStoreBaseChance; }
    void DisplayNextEvents();

    // Ignores amounts of 0 or less.
    void AddMoney(int value);
    int GetMoney() const { return player->data->Money(); }
    Ref<Player> GetPlayer() const { return player; }
    Shared<CardInventory> GetPlayerCardInventory() const { return player->Inventory(); }

    // Unseeded draws. The single one is none when the pool is empty.
    CardConfigList GetRandomCardDatas(CardAccess access, int count);
    Shared<CardConfig> GetRandomCardData(CardAccess access);
    // A drawer on a room's own generator that moves the run's pity.
    Shared<RandomCardGetter> CreateSharedRandomCardGetter(const Shared<IGameRandom>& random) const;
    // None when the player owns them all.
    Shared<ItemSO> GetRandomItem(bool isBossItem) const;
    void AddRandomItemToPlayer(bool isBossItem) const;

    // `SaveCurrent(SceneType::Chest, {.chestItemCount = 3})`
    void SaveCurrent(std::optional<SceneType> sceneType = std::nullopt, const RoomSaveDetails& details = {}) const;
    // The run's own part of the save, without the room's.
    SaveData CaptureSaveData() const;

    // Each ends the run, deletes its save and goes to the menu; only the first call counts.
    void LoseGame();
    void WinGame();
    GameProcessType CurrentProcessType() const { return processType; }
    bool IsGameLose() const { return processType == GameProcessType::GameLose; }
    bool IsRunOver() const { return processType != GameProcessType::None; }

    int Seed = 0;
    // Battles chosen on the current map.
    int FightCount = 0;
    float CurrentEventStoreChance = EventStoreBaseChance;
    Shared<MapConfigSO> currentMapConfig;

    // Set by the scene. A card family's starting data replaces `PlayerInitialData`.
    std::vector<Shared<MapConfigSO>> MapConfigs;
    Shared<PlayerInitialDataSO> PlayerInitialData;
    Ref<SaveManager> saveManager;
    Ref<Player> player;
    Ref<IRunMap> mapManager;
    Ref<IRunEvents> eventManager;

private:
    void InitGameData();
    void StartNewRun();
    void RestoreRun(const SaveData& save, const MapSaveData& map);
    void LoadMap(const MapSaveData& saved);
    Shared<MapConfigSO> GetMapConfigByIndex(int index) const;
    Routine EndRun(Routine farewell);

    GameProcessType processType = GameProcessType::None;
    int currentMapIndex = -1;
    NextBattleConfigSelector _battleConfigSelector;
    Shared<SharedPityState> sharedCardPityState = MakeShared<SharedPityState>();
    Shared<RandomCardGetter> cardGetter;
};
