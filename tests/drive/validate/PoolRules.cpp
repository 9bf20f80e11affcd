// Every source of cards has a pool with something to draw, by default and in every family, and a run can start.

#include "drive/validate/Validation.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/UpgradeSkillSO.h"

namespace {

constexpr const char* kSubPoolFolder = "RoguePool/Parts";

// Searches depth first through the nested inline pools. Each part is compared with the target
// before it is looked up in visited, so the target is found although nothing inserts it at the
// start. A pool is entered once only, which ends the search even on a loop that misses the target.
// If A holds B and B holds A, the search from A enters B, meets A there and returns true.
bool LeadsTo(const CardPoolSO& pool, const CardPoolSO& target, std::set<const CardPoolSO*>& visited) {
    return std::ranges::any_of(pool.inlineCardPool, [&](const auto& part) {
        return part.get() == &target || (visited.insert(part.get()).second && LeadsTo(*part, target, visited));
    });
}

void CheckComposition(Validation& validation, const CardPoolSO& pool) {
    std::set<const CardPoolSO*> visited;
    validation.Require(pool, !LeadsTo(pool, pool, visited), "inlineCardPool: the pool contains itself");
    // With the flag off both lists must be empty; with it on, either may be filled or empty.
    validation.Require(pool, pool.UseInlineCardPoolSO || (pool.inlineCardPool.empty() && pool.exceptCards.empty()),
                       "inlineCardPool and exceptCards need UseInlineCardPoolSO");
}

// When a pool of the set did not load, there is no telling which source it would serve.
void CheckPoolSet(Validation& validation, const std::string& owner, const std::vector<Shared<CardPoolSO>>& pools,
                  bool isWhole = true) {
    validation.RequireUnique(pools, "access", [](const CardPoolSO& pool) { return pool.accessType; });
    for (const CardAccess access : EnumValues<CardAccess>()) {
        const auto serves = [access](const auto& pool) { return pool->accessType == access; };
        if (isWhole && std::ranges::none_of(pools, serves)) {
            validation.Report(owner, fmt::format("no pool serves {}", access));
        }
    }
    // An empty pool fails too, since any_of finds nothing in an empty range. A pool whose cards
    // are all of one rarity fails when that rarity has weight 0, however many cards it holds.
    for (const auto& pool : pools) {
        const auto isDrawable = [&](const auto& card) { return pool->RarityWeight.GetOr(card->CardRarity) > 0; };
        validation.Require(*pool, std::ranges::any_of(pool->GetResolvedCards(), isDrawable),
                           "has no card of a rarity with any weight");
    }
}

void CheckFamily(Validation& validation, const CardFamilySO& family) {
    validation.Require(family, family.initialData != nullptr, "initialData: is missing");
    std::vector<Shared<CardPoolSO>> pools;
    for (const auto& [access, pool] : family.cardPoolConfig) {
        // The key in the family and the access type in the pool state the same thing twice, so
        // they must agree. The pool is kept either way, and the set check below goes by the pool's
        // own access type.
        validation.Require(family, pool->accessType == access, "cardPoolConfig.{}: {} serves {}", access, pool->name,
                           pool->accessType);
        pools.push_back(pool);
    }
    // A family may have no pools at all, but once it lists one, it must cover every access value.
    if (!pools.empty()) CheckPoolSet(validation, family.File(), pools);
}

void CheckPools(Validation& validation) {
    // Must be read before the default pools are loaded: an unchanged count afterwards means that
    // the set is whole, and only then are unserved sources reported.
    const int failures = validation.Failures();
    const auto defaults = validation.All<CardPoolSO>(CardPoolMgr::kDefaultFolder);
    CheckPoolSet(validation, CardPoolMgr::kDefaultFolder, defaults, validation.Failures() == failures);
    for (const auto& pool : defaults) CheckComposition(validation, *pool);
    for (const auto& pool : validation.All<CardPoolSO>(kSubPoolFolder)) CheckComposition(validation, *pool);
    for (const auto& family : validation.All<CardFamilySO>()) CheckFamily(validation, *family);

    for (const auto& start : validation.All<PlayerInitialDataSO>()) {
        // This also rules out a maxHealth below 1. Health 50 with maxHealth 40 fails, as does
        // health 0.
        validation.Require(*start, start->health > 0 && start->health <= start->maxHealth,
                           "health: must be from 1 to maxHealth");
        validation.Require(*start, !start->initialCardGroups.empty(), "initialCardGroups: is empty");
    }
    if (const auto lake = validation.One<UpgradeSkillSO>()) {
        validation.Require(*lake, !lake->skills.empty(), "skills: is empty");
    }
}
REGISTER_RULES(CheckPools);

} // namespace
