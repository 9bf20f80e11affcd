/*
 * Prints how many cards the creature and skill pools hold, in total and by rarity. The typed mode
 * selects which tables appear, and the figures are counted afresh from the pools each time.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/console/Command.h"
#include "game/services/definitions/CardPoolMgr.h"

namespace PoolStatsCmds {
namespace {

using Cards = std::vector<Shared<CardConfig>>;

Cards CardsOf(CardAccess access) {
    const auto pool = CardPoolMgr::GetConfig(access);
    // A missing pool counts as an empty one, so its table shows zeros. The result is a list of its
    // own, which PoolStats can extend without altering the pool.
    return pool ? pool->cards : Cards();
}

void PrintPoolStats(std::string_view title, const Cards& cards) {
    const auto count = [&](CardRarity rarity) { return std::ranges::count(cards, rarity, &CardConfig::CardRarity); };
    Log::Info("[卡池统计] {}\n总数: {}\n普通: {}\n稀有: {}\n传奇: {}", title, cards.size(), count(CardRarity::Normal),
              count(CardRarity::Rare), count(CardRarity::Epic));
}

void PoolStats(const std::string& typed) {
    // Case and outer spaces do not matter: " C " becomes "c" and prints the creature table alone.
    const std::string mode = ToLower(Trim(typed));
    const bool both = mode == "both" || mode == "b" || mode == "all";
    const bool creatures = both || mode == "creature" || mode == "c";
    const bool skills = both || mode == "skill" || mode == "s";
    if (!creatures && !skills) throw std::runtime_error("参数错误。用法: pool stats [creature|skill|both]");

    Cards cards = CardsOf(CardAccess::Creature);
    const Cards skillCards = CardsOf(CardAccess::Skill);
    if (creatures) PrintPoolStats("生物池", cards);
    if (skills) PrintPoolStats("技能池", skillCards);
    // Must follow the first table, because it turns the creature list into the combined one. Pools
    // of 30 and 20 give 50; a card in both is counted twice.
    cards.insert(cards.end(), skillCards.begin(), skillCards.end());
    if (both) PrintPoolStats("生物池+技能池", cards);
}

} // namespace
} // namespace PoolStatsCmds

REGISTER_COMMAND("pool stats", PoolStatsCmds::PoolStats, {"mode", "both"});
