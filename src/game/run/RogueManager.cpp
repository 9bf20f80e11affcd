/*
 * Runs a whole game from first map to farewell. On Awake it clears the global state, settles the
 * card family, and then either restores the save in SceneDataBridge or starts anew. During play it
 * hands out battles, events, cards and relics, and gathers the state to be saved. LoseGame and
 * WinGame both lead into EndRun, which deletes the save, waits for the farewell and loads the
 * menu. The seed, map index and fight count belong together: a new map renews all three, a
 * restored one takes them from the save.
 */
#include "game/run/RogueManager.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Guid.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/cards/CardData.h"
#include "game/cards/deck/CardInventory.h"
#include "game/run/GameGloabalState.h"
#include "game/run/RunInterfaces.h"
#include "game/run/SceneDataBridge.h"
#include "game/run/draw/RandomItemGetter.h"
#include "game/services/GameSceneManager.h"
#include "game/services/definitions/CardFamilySO.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/input/MyInput.h"
#include "game/services/messages/EventDefine_Game.h"
#include "game/services/seeds/RunSeedManager.h"
#include "game/services/settings/GameGlobalConfigSet.h"

namespace {

// EndRun takes the input under this name and OnDestroy returns it, so both must use the same one.
// It serves a won run too.
constexpr const char* kEndHandle = "Death";
constexpr const char* kTutorialBattle = "tutorial";

// A chapter without rooms would make a map of nothing but battles, so none is made.
bool HasRooms(const Shared<MapConfigSO>& chapter) {
    // No message here, since GetMapConfigByIndex has already logged why there is no chapter.
    if (!chapter) return false;
    if (!chapter->_roomConfigs.empty()) return true;
    Log::Error("lack of RoomCOnfigs");
    return false;
}

Shared<CardFamilySO> ResolveCardFamily(const Shared<SaveData>& save) {
    // A new run uses the family left in the bridge. A save decides for itself: a blank or unknown
    // name gives none, whatever the bridge holds.
    if (!save) return SceneDataBridge::cardFamilySO;
    const std::string name = save->cardFamilyName.value_or("");
    if (Trim(name).empty()) return nullptr;
    auto family = Definitions::Find<CardFamilySO>(name);
    if (!family) {
        Log::Warning(
            "[RogueManager] Failed to load CardFamilySO '{}' from Resources/Player/CardFamily. Falling back to default "
            "card pools.",
            name);
    }
    return family;
}

Shared<CardData> ConvertLawnToLotus(const Shared<CardData>& lawn) {
    const auto lotus = ConfigLoader::CardConfigsDic.GetOr(CardType::Lotus);
    if (!lotus) {
        Log::Warning("[RogueManager] Lotus config not found, cannot replace Lawn cards for chapter 2.");
        return nullptr;
    }
    // Works on a clone, so whatever the card carries beyond the fields below is kept, and the
    // original is not altered.
    auto card = lawn->Clone();
    card->CardName = lotus->CardName;
    card->CardType = lotus->CardType;
    card->CardRarity = lotus->CardRarity;
    card->CardClass = lotus->CardClass;
    card->MustAttackEven0Damage = lotus->MustAttackEven0Damage;
    card->plantableGridTypList = lotus->plantableGridTypList;
    return card;
}

Shared<BattleConfig> FindTutorialBattle() {
    for (const auto& battle : ConfigLoader::BatlleConfigs) {
        if (EqualsIgnoreCase(battle->name, kTutorialBattle)) return battle;
    }
    Log::Warning(
        "[RogueManager] Tutorial first battle config named 'tutorial' was not found. Falling back to the default "
        "pool.");
    return nullptr;
}

} // namespace

Ref<Player> RogueManager::ActivePlayer() {
    const auto run = Instance();
    // None until Player::Init has set the data, so callers need not test that themselves.
    return run && run->player && run->player->data ? run->player : nullptr;
}

std::vector<Shared<MapConfigSO>> RogueManager::LoadChapters() {
    std::vector<Shared<MapConfigSO>> chapters;
    for (const char* name : kChapters) {
        // A missing chapter keeps its empty place, so that the indexes of those after it still
        // match kChapters.
        chapters.push_back(Definitions::Find<MapConfigSO>(name));
        if (!chapters.back()) Log::Error("[RogueManager] the chapter {} has no definition", name);
    }
    return chapters;
}

void RogueManager::Awake() {
    BaseMonoManager::Awake();
    InitGameData();
    cardGetter = CreateSharedRandomCardGetter(nullptr);
}

void RogueManager::OnDestroy() {
    MyInput::ReturnHandle(kEndHandle);
    player->Release();
    // The scene load had already cleared what the relics have just taken back.
    GameGloabalState::ClearState();
}

void RogueManager::InitGameData() {
    GameGlobalConfigSet::ClearStaticValue();
    // Must come before the player is set up, because restored relics set their modifiers again in
    // OnAdd and a later clear would wipe them.
    GameGloabalState::ClearState();

    const auto save = SceneDataBridge::saveData;
    // Written back to the bridge because CaptureSaveData takes the family's name from there.
    const auto family = SceneDataBridge::cardFamilySO = ResolveCardFamily(save);
    CardPoolMgr::InitByCardFamily(family);
    // Without a family the initial data already assigned stays in use.
    if (family) PlayerInitialData = family->initialData;

    // A save without a map is refused as it is read; one that still reaches here starts afresh.
    if (const SaveData* saved = save.get(); saved && saved->mapSaveData) {
        RestoreRun(*saved, *saved->mapSaveData);
    } else {
        StartNewRun();
    }
    // Needed for a restored run, since LoadMap does not convert the cards and the player's data
    // exists only now.
    ApplyMapSpecificCardTransforms();
}

void RogueManager::StartNewRun() {
    if (eventManager) eventManager->ResetShownLuaEventIds();
    Log::Info("Initializing Map");
    // The map goes first because loading it also seeds the run's random streams, which are then
    // ready when the player is built.
    LoadNewMap(0);
    Log::Info("Init player");
    player->Init(MakeShared<PlayerData>(*PlayerInitialData));
}

void RogueManager::RestoreRun(const SaveData& save, const MapSaveData& map) {
    Seed = save.seed;
    FightCount = save.fightCount;
    // A stored chance of 0 or less leaves the current value alone, and one above 1 is cut to 1.
    if (save.eventStoreChance > 0) CurrentEventStoreChance = Clamp01(save.eventStoreChance);
    sharedCardPityState->RestoreFromSaveData(save.cardPityState);
    Log::Info("Loaded save");
    Log::Info("Loading map....");
    LoadMap(map);
    Log::Info("Loading player....");
    player->Init(save.playerData);
    // The streams are put back after the player, so that a draw made while relics are restored
    // does not move them past their saved state.
    RunSeedManager::Init(Seed, save.runRandomData);
    if (eventManager) eventManager->RestoreShownLuaEventIds(save.shownLuaEventIds);
}

Shared<MapConfigSO> RogueManager::GetMapConfigByIndex(int index) const {
    // Each way to fail logs its own error, and all of them end in none.
    if (MapConfigs.empty()) {
        Log::Error("no map configs in roguemanager");
    } else if (index < 0 || index >= Count(MapConfigs)) {
        Log::Error("map index {} not safe", index);
    } else if (!MapConfigs[index]) {
        // Said aloud, since the boss before it can only end the run as if it were the last.
        Log::Error("[RogueManager] map {} has no definition", index);
    } else {
        return MapConfigs[index];
    }
    return nullptr;
}

// With two chapters, index 0 has a next one (1 < 2) and index 1 has none (2 < 2 fails).
bool RogueManager::HasNextMap() const { return currentMapIndex + 1 < Count(MapConfigs); }

bool RogueManager::LoadNewMap(int index) {
    if (index == currentMapIndex) {
        Log::Info("cant load current map");
        return false;
    }
    // Looked up first: a new seed without a new map would be saved against the old map's stream counts.
    const auto chapter = GetMapConfigByIndex(index);
    if (!HasRooms(chapter)) return false;
    Seed = Guid::New().Hash();
    Log::Info("New Game,Random seed: {}", Seed);

    currentMapConfig = chapter;
    if (mapManager) mapManager->InitMap(Seed, chapter->_roomConfigs);
    currentMapIndex = index;
    // Fights are counted per chapter, and battles are chosen by chapter and count together.
    FightCount = 0;
    RunSeedManager::Init(Seed);
    // On entering the second chapter this converts the deck the player already holds. On a new run
    // the player has no data yet, and the call does nothing.
    ApplyMapSpecificCardTransforms();
    Log::Info("Create New Map Successfully.");
    return true;
}

void RogueManager::LoadMap(const MapSaveData& saved) {
    // Unlike LoadNewMap, this leaves the seed and the fight count alone, as RestoreRun has just
    // set them.
    const auto chapter = GetMapConfigByIndex(saved.MapIndex);
    if (!HasRooms(chapter)) return;
    currentMapConfig = chapter;
    if (mapManager) mapManager->InitMap(saved, chapter->_roomConfigs);
    currentMapIndex = saved.MapIndex;
    Log::Info("Load Map Successfully.");
}

void RogueManager::ApplyMapSpecificCardTransforms() {
    // Converted cards carry the Lotus type, so a repeated call does not convert them again.
    if (IsSecondChapterMap() && player->data) player->Inventory()->ReplaceCards(CardType::Lawn, ConvertLawnToLotus);
}

Shared<BattleConfig> RogueManager::GetNextBattleConfig(BattleType type) {
    // FightCount rises with battles of every type, so this holds only if the chapter's very first
    // battle is a normal one.
    const bool opensTheRun = type == BattleType::Normal && FightCount == 0 && currentMapIndex == 0;
    auto battle = opensTheRun && SceneDataBridge::FirstPlayThisGame ? FindTutorialBattle() : nullptr;
    // Also the way on when the tutorial battle is not found. The count is passed before it rises,
    // so a chapter's first battle is chosen with 0.
    if (!battle) battle = _battleConfigSelector.GetNext(currentMapConfig, type, FightCount);
    battle->battleType = type;
    ++FightCount;
    return battle;
}

// A chance of 0.25 sends about one event node in four to the store.
bool RogueManager::ShouldRedirectEventNodeToStore() const { return Random().Value() < CurrentEventStoreChance; }

void RogueManager::MarkEventNodePassed() {
    // The chance stays within 0..1: from 0.95, a step of 0.1 would give 1 and not 1.05.
    CurrentEventStoreChance = Clamp01(CurrentEventStoreChance + EventStoreChanceIncrement);
}

void RogueManager::DisplayNextEvents() {
    if (!currentMapConfig)
        return Log::Warning("[RogueManager] Map config is not loaded, cannot display a random event.");
    if (!eventManager) return Log::Error("[RogueManager] eventManager is not assigned.");
    eventManager->DisplayRandomEvent(currentMapConfig->Identity());
}

void RogueManager::AddMoney(int value) {
    if (value <= 0) return;
    // Listeners are told the full amount, even where the cap below cuts what is added.
    StartRoutine(EventMgrCoroutine::Trigger(EventDefine_Game::OnPlayerGainMoney{.Money = value}));
    // The inner limit keeps the sum from overflowing: at most 100,000,000 + 100,000,000, which an
    // int holds. The outer one caps the purse, so 99,999,990 + 50 gives 100,000,000.
    player->data->SetMoney(std::min(GetMoney() + std::min(value, PlayerData::kMaxMoney), PlayerData::kMaxMoney));
}

CardConfigList RogueManager::GetRandomCardDatas(CardAccess access, int count) {
    return cardGetter->GetRandomCardDatas(access, count);
}

Shared<CardConfig> RogueManager::GetRandomCardData(CardAccess access) {
    const auto cards = GetRandomCardDatas(access, 1);
    return cards.empty() ? nullptr : cards.front();
}

Shared<RandomCardGetter> RogueManager::CreateSharedRandomCardGetter(const Shared<IGameRandom>& random) const {
    // Getters made here share one pity state, so draws through any of them count together and are
    // saved once.
    return MakeShared<RandomCardGetter>(random, sharedCardPityState);
}

Shared<ItemSO> RogueManager::GetRandomItem(bool isBossItem) const {
    return RandomItemGetter::GetRandomItem(*player, isBossItem);
}

void RogueManager::AddRandomItemToPlayer(bool isBossItem) const {
    // With no relic to give, nothing happens.
    if (const auto relic = GetRandomItem(isBossItem)) player->AddItem(relic->item->type);
}

void RogueManager::SaveCurrent(std::optional<SceneType> sceneType, const RoomSaveDetails& details) const {
    saveManager->SaveCurrent(*this, sceneType, details);
}

SaveData RogueManager::CaptureSaveData() const {
    // The save shares the live player data and does not copy it, so it must be written out before
    // play changes it again.
    SaveData save{.seed = Seed,
                  .fightCount = FightCount,
                  .eventStoreChance = CurrentEventStoreChance,
                  .playerData = player->data,
                  .runRandomData = RunSeedManager::CaptureSaveData(),
                  .cardPityState = sharedCardPityState->ToSaveData()};
    if (SceneDataBridge::cardFamilySO) save.cardFamilyName = SceneDataBridge::cardFamilySO->name;
    if (mapManager) {
        save.mapSaveData = mapManager->ToSaveData();
        // The chapter's index is kept here and not by the map manager; LoadMap needs it to find
        // the chapter again.
        save.mapSaveData->MapIndex = currentMapIndex;
    }
    if (eventManager) save.shownLuaEventIds = eventManager->CaptureShownLuaEventIds();
    return save;
}

void RogueManager::LoseGame() {
    // A scene that is already being left cannot be lost any more.
    if (IsRunOver() || GameSceneManager::IsLoadPending()) return;
    // Set before the routine starts, so that a further loss or a win during the farewell is
    // ignored.
    processType = GameProcessType::GameLose;
    Log::Info("Game Over");
    StartRoutine(EndRun(EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>()));
}

void RogueManager::WinGame() {
    if (IsRunOver() || GameSceneManager::IsLoadPending()) return;
    processType = GameProcessType::GameWin;
    StartRoutine(EndRun(EventMgrCoroutine::Trigger<OnRunWon>()));
}

Routine RogueManager::EndRun(Routine farewell) {
    // Held through the farewell and the scene change, until OnDestroy returns it.
    MyInput::Handle(kEndHandle);
    // Deleted before the wait, so that quitting on the farewell screen leaves no finished run to
    // continue.
    SaveManager::ClearCurrent();
    // Ends when the event's listeners have, which for a won run means when the player closes the
    // ClosingPanel.
    co_await farewell;
    // Emptied before the menu loads, so that the next run does not take up this one's save or card
    // family.
    SceneDataBridge::Reset();
    GameSceneManager::LoadScene(SceneNames::kMenu, true);
}
