#include "game/run/save/SaveCheck.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/cards/CardData.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/services/definitions/CardFamilySO.h"
#include "game/services/definitions/ConfigLoader.h"

namespace {

// Far beyond anything that play reaches, and low enough that the rules neither overflow nor loop for long.
constexpr int kMaxAmount = 100'000'000;
constexpr int kMaxStat = 100'000;
constexpr int kMaxStrikes = 1000;
constexpr int kMaxMapLayers = 100;
constexpr int kMaxMapColumns = 20;
constexpr int kMaxOffers = 10;

void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::invalid_argument(fault);
}

void RequireWithin(int value, int min, int max, const char* what) {
    Require(value >= min && value <= max, fmt::format("{} is {}", what, value));
}

template <NamedEnum E>
void RequireMember(E value, const char* what) {
    Require(EnumFromNumber<E>(static_cast<int>(value)).has_value(), fmt::format("{} is {}", what, value));
}

void CheckCard(const CardData& card) {
    Require(ConfigLoader::CardConfigsDic.Contains(card.CardType), fmt::format("unknown card {}", card.CardType));
    RequireMember(card.CardRarity, "a card's rarity");
    RequireMember(card.CardClass, "a card's class");
    for (const int stat :
         {card.ActualSunCost, card.LastPaidSunCost, card.ActualDamage, card.MaxHealth, card.ActualAttackRange}) {
        RequireWithin(stat, -kMaxStat, kMaxStat, "a card's stat");
    }
    RequireWithin(card.ActualAttackMultiplier, -kMaxStrikes, kMaxStrikes, "a card's strike count");
    for (const SkillEntryData& skill : card.SkillEntries) {
        Require(ConfigLoader::SkillSODic.Contains(skill.soName), "unknown skill " + skill.soName);
    }
}

void CheckPlayer(const PlayerData& player) {
    RequireWithin(player.Health(), 1, kMaxAmount, "the health");
    RequireWithin(player.MaxHealth(), 1, kMaxAmount, "the maximum health");
    RequireWithin(player.Money(), -PlayerData::kMaxMoney, PlayerData::kMaxMoney, "the money");
    Require(player.storeCardDeletePrice <= kMaxAmount, "the removal price is too high");
    for (const auto& card : *player.inventoryData) {
        Require(card != nullptr, "the deck has a hole");
        CheckCard(*card);
    }
}

void CheckMap(const MapSaveData& map) {
    RequireWithin(map.MapIndex, 0, Count(RogueManager::kChapters) - 1, "the chapter");
    RequireWithin(map.size.x, 1, kMaxMapLayers, "the map's length");
    RequireWithin(map.size.y, 1, kMaxMapColumns, "the map's width");
    // The start and the boss have a layer each.
    for (const NodeState& node : map.nodeStates) RequireWithin(node.layerIndex, 0, map.size.x + 1, "a node's layer");
}

void CheckRoom(const SaveData& save) {
    RequireMember(save.currentSceneType, "the room");
    Require(save.currentSceneType != SceneType::Battle || SaveManager::LoadBattleConfig(save), "unknown battle");
    for (const SceneType room : save.pendingSceneChain) {
        RequireMember(room, "a queued room");
        Require(room != SceneType::Battle, "a battle is queued");
    }
    Require(save.chestItemCount <= kMaxOffers, "the chest is too full");
    if (const auto& reward = save.cardOptionConfig) {
        Require(std::max(reward->rewardGroupCount, reward->chestItemCount) <= kMaxOffers, "the reward is too large");
    }
}

void CheckRun(const SaveData& save) {
    const std::string family = save.cardFamilyName.value_or("");
    Require(Trim(family).empty() || Definitions::Locate(CardFamilySO::kFolder, family), "unknown family " + family);
    RequireWithin(save.fightCount, 0, kMaxAmount, "the fight count");
    for (const auto& [stream, uses] : save.runRandomData.counters)
        RequireWithin(uses, 0, kMaxAmount, "a stream's count");
    for (const auto& pity : save.cardPityState.entries)
        RequireWithin(pity.epicBonus, -kMaxAmount, kMaxAmount, "a pity");
}

} // namespace

std::optional<std::string> FindSaveFault(const SaveData& save) {
    if (!save.playerData) return "there is no player";
    if (!save.mapSaveData) return "there is no map";
    try {
        CheckRun(save);
        CheckPlayer(*save.playerData);
        CheckMap(*save.mapSaveData);
        CheckRoom(save);
    } catch (const std::invalid_argument& fault) {
        return fault.what();
    }
    return std::nullopt;
}
