#pragma once
// The tables of skills, cards, formulas, battles and relics. They are filled at start-up and last for the process; only
// tests write to them afterwards.

#include "engine/core/OrderedMap.h"
#include "game/services/definitions/BattleConfig.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/definitions/ItemSO.h"
#include "game/services/definitions/MergeSO.h"

class ConfigLoader {
public:
    static constexpr const char* SkillConfigPath = CardSkillSO::kFolder;
    static constexpr const char* CardLoadPath = CardConfig::kFolder;
    static constexpr const char* MergeConfigPath = MergeSO::kFolder;
    static constexpr const char* BattleConfigPath = BattleConfig::kFolder;
    static constexpr const char* ItemConnfigLoadPath = ItemSO::kFolder;

    // Throws AssetError for a malformed definition or a repeated card type.
    static void LoadResources();
    // Has the files of every table read and parsed on a thread of its own, for a LoadResources that follows.
    static void ReadAhead();
    // Each replaces its table. A skill without a behaviour class is logged and left out.
    static void LoadSkillConfig();
    static void LoadCardConfig();
    static void LoadMergeConfig();
    static void LoadBattleConfig();
    static void LoadItemConfig();

    // Look up with `GetOr(key)`, which gives none for a missing key.
    static inline OrderedMap<std::string, Shared<CardSkillSO>> SkillSODic;
    static inline OrderedMap<CardType, Shared<CardConfig>> CardConfigsDic;
    static inline std::vector<Shared<MergeSO>> MergeSOList;
    static inline std::vector<Shared<BattleConfig>> BatlleConfigs;
    static inline OrderedMap<ItemType, Shared<ItemSO>> ItemConfigsDic;
};
