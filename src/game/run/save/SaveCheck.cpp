#include "game/run/save/SaveCheck.h"

#include <set>

#include "engine/assets/Definitions.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/cards/CardData.h"
#include "game/run/RogueManager.h"
#include "game/run/SaveManager.h"
#include "game/services/definitions/CardFamilySO.h"
#include "game/services/definitions/ConfigLoader.h"
#include "game/services/definitions/MergeSO.h"
#include "game/services/saves/UserSaveCheck.h"

namespace {

// Far beyond anything that play reaches, and low enough that the rules neither overflow nor loop for long.
constexpr int kMaxAmount = 100'000'000;
constexpr int kMaxStat = 100'000;
constexpr int kMaxStrikes = 1000;
constexpr int kMaxMapLayers = 100;
constexpr int kMaxMapColumns = 20;
constexpr int kMaxOffers = 10;
// The lists that the rules walk in every room. A long run ends with some 45 cards of up to 6 skills, 12 relics, all 33
// formulas, 7 events seen, one room queued and 4 pities; these are ten times that or more, and leave room for the
// console's commands that add every card or any relic.
constexpr int kMaxDeck = 1000;
constexpr int kMaxSkillEntries = 200;
constexpr int kMaxCellTypes = 40;
constexpr int kMaxRelics = 200;
constexpr int kMaxFormulaRecords = 400;
constexpr int kMaxShownEvents = 300;
constexpr int kMaxQueuedRooms = 20;
constexpr int kMaxPityEntries = 50;
// A run offers the paint commission once, so play gives the deck one painting, however often the copy room copies
// it; each distinct one costs 8.6 MB and as much on the graphics card once the deck is shown.
constexpr int kMaxDistinctPaintings = 10;

void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::invalid_argument(fault);
}

void RequireWithin(int value, int min, int max, const char* what) {
    Require(value >= min && value <= max, fmt::format("{} is {}", what, value));
}

template <class List>
void RequireAtMost(const List& list, int most, const char* what) {
    Require(Count(list) <= most, fmt::format("{} holds {}", what, Count(list)));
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
    RequireAtMost(card.plantableGridTypList, kMaxCellTypes, "a card's list of cells");
    for (const GridType cell : card.plantableGridTypList) RequireMember(cell, "a card's cell");
    RequireAtMost(card.SkillEntries, kMaxSkillEntries, "a card's list of skills");
    for (const SkillEntryData& skill : card.SkillEntries) {
        Require(ConfigLoader::SkillSODic.Contains(skill.soName), "unknown skill " + skill.soName);
    }
}

bool FormulaExists(const FormulaUnlockSaveData& record) {
    return std::ranges::any_of(ConfigLoader::MergeSOList, [&](const Shared<MergeSO>& formula) {
        const bool sameIngredients = (formula->cardA == record.cardA && formula->cardB == record.cardB) ||
                                     (formula->cardA == record.cardB && formula->cardB == record.cardA);
        return sameIngredients && formula->cardOutput == record.cardOutput;
    });
}

void CheckPlayer(const PlayerData& player) {
    RequireWithin(player.Health(), 1, kMaxAmount, "the health");
    RequireWithin(player.MaxHealth(), 1, kMaxAmount, "the maximum health");
    RequireWithin(player.Money(), -PlayerData::kMaxMoney, PlayerData::kMaxMoney, "the money");
    // 0 is what a record from before the price was kept holds; the store starts it at its first price.
    RequireWithin(player.storeCardDeletePrice, 0, kMaxAmount, "the removal price");
    RequireAtMost(*player.inventoryData, kMaxDeck, "the deck");
    std::set<std::vector<std::uint8_t>> paintings;
    for (const auto& card : *player.inventoryData) {
        Require(card != nullptr, "the deck has a hole");
        CheckCard(*card);
        if (card->CustomArtPngData) paintings.insert(*card->CustomArtPngData);
    }
    RequireAtMost(paintings, kMaxDistinctPaintings, "the deck's set of paintings");
    RequireAtMost(player.itemData, kMaxRelics, "the list of relics");
    for (const ItemType relic : player.itemData) {
        Require(ConfigLoader::ItemConfigsDic.Contains(relic), fmt::format("unknown relic {}", relic));
    }
    RequireAtMost(player.unlockedFormulaData, kMaxFormulaRecords, "the list of formulas");
    for (const FormulaUnlockSaveData& formula : player.unlockedFormulaData) {
        Require(FormulaExists(formula),
                fmt::format("unknown formula {} + {} -> {}", formula.cardA, formula.cardB, formula.cardOutput));
    }
}

void CheckMap(const MapSaveData& map) {
    RequireWithin(map.MapIndex, 0, Count(RogueManager::kChapters) - 1, "the chapter");
    RequireWithin(map.size.x, 1, kMaxMapLayers, "the map's length");
    RequireWithin(map.size.y, 1, kMaxMapColumns, "the map's width");
    // The start and the boss have a layer each.
    const int layers = map.size.x + 2;
    RequireAtMost(map.nodeStates, layers * map.size.y, "the list of nodes");
    for (const NodeState& node : map.nodeStates) {
        RequireWithin(node.layerIndex, 0, layers - 1, "a node's layer");
        RequireWithin(node.nodeIndex, 0, map.size.y - 1, "a node's column");
    }
    RequireWithin(map.currentLayerIndex, 0, layers - 1, "the current layer");
    RequireWithin(map.currentNodeIndex, 0, map.size.y - 1, "the current column");
}

void CheckRoom(const SaveData& save) {
    RequireMember(save.currentSceneType, "the room");
    // Any battle may stand in any chapter: the console's "fight" starts one of either chapter, and it saves.
    Require(save.currentSceneType != SceneType::Battle || SaveManager::LoadBattleConfig(save), "unknown battle");
    RequireAtMost(save.pendingSceneChain, kMaxQueuedRooms, "the queue of rooms");
    for (const SceneType room : save.pendingSceneChain) {
        RequireMember(room, "a queued room");
        Require(room != SceneType::Battle, "a battle is queued");
    }
    RequireWithin(save.chestItemCount, 0, kMaxOffers, "the chest's relic count");
    if (const auto& reward = save.cardOptionConfig) {
        RequireWithin(reward->rewardGroupCount, 0, kMaxOffers, "the reward's card count");
        RequireWithin(reward->chestItemCount, 0, kMaxOffers, "the reward's relic count");
    }
}

void CheckRun(const SaveData& save) {
    const std::string family = save.cardFamilyName.value_or("");
    Require(Trim(family).empty() || Definitions::Locate(CardFamilySO::kFolder, family), "unknown family " + family);
    RequireWithin(save.fightCount, 0, kMaxAmount, "the fight count");
    for (const auto& [stream, uses] : save.runRandomData.counters)
        RequireWithin(uses, 0, kMaxAmount, "a stream's count");
    RequireAtMost(save.cardPityState.entries, kMaxPityEntries, "the list of pities");
    for (const auto& pity : save.cardPityState.entries) {
        RequireMember(pity.access, "a pity's card source");
        // An epic card sets it back to its lowest; every normal card raises it by one.
        RequireWithin(pity.epicBonus, SharedPityState::DefaultEpicBonusValue, kMaxAmount, "a pity");
    }
    RequireAtMost(save.shownLuaEventIds, kMaxShownEvents, "the list of shown events");
    // The copy of the dialog counts goes into the user save at the next start when it is the newer.
    const auto countFault = FindDialogCountFault(save.npcDialogTriggerCounts);
    Require(!countFault, countFault.value_or(""));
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
