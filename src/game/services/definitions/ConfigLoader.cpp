/*
 * Fills the static tables from the definition folders, one loader for each table. The keyed tables
 * treat a repeated key differently: skills log it and keep the first, cards throw, and relics keep
 * the first silently.
 */
#include "game/services/definitions/ConfigLoader.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Log.h"

void ConfigLoader::LoadResources() {
    LoadSkillConfig();
    LoadCardConfig();
    LoadMergeConfig();
    LoadBattleConfig();
    LoadItemConfig();
    // Comes last, so that the loaders above can still draw on what was read ahead.
    Definitions::DropReadAhead();
}

void ConfigLoader::ReadAhead() {
    Definitions::ReadAhead({SkillConfigPath, CardLoadPath, MergeConfigPath, BattleConfigPath, ItemConnfigLoadPath});
}

// The key is the definition's own name, not its SkillName.
void ConfigLoader::LoadSkillConfig() {
    SkillSODic.clear();
    for (const auto& skill : Definitions::LoadAll<CardSkillSO>(SkillConfigPath)) {
        if (!skill->SkillType()) {
            Log::Error("无法找到skillType:{}", skill->name);
        } else if (SkillSODic.Contains(skill->name)) {
            Log::Error("包含重复key,soName:{}", skill->name);
        } else {
            SkillSODic[skill->name] = skill;
        }
    }
}

void ConfigLoader::LoadCardConfig() {
    CardConfigsDic.clear();
    for (const auto& card : Definitions::LoadAll<CardConfig>(CardLoadPath)) {
        // GetOr gives none for a free key, so a value here is the earlier card, whose file the
        // error names beside the new one.
        if (const auto first = CardConfigsDic.GetOr(card->CardType)) {
            throw AssetError(
                fmt::format("CardConfigs含重复key,key:{} ({}, {})", card->CardType, first->File(), card->File()));
        }
        CardConfigsDic[card->CardType] = card;
    }
}

void ConfigLoader::LoadMergeConfig() { MergeSOList = Definitions::LoadAll<MergeSO>(MergeConfigPath); }

void ConfigLoader::LoadBattleConfig() { BatlleConfigs = Definitions::LoadAll<BattleConfig>(BattleConfigPath); }

void ConfigLoader::LoadItemConfig() {
    ItemConfigsDic.clear();
    for (const auto& relic : Definitions::LoadAll<ItemSO>(ItemConnfigLoadPath)) {
        // A relic is keyed by the type in its template, so one without a template has no key and
        // is left out.
        if (relic->item && !ItemConfigsDic.Contains(relic->item->type)) ItemConfigsDic[relic->item->type] = relic;
    }
}
