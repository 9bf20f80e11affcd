/*
 * Holds the one set of card pools in use, shared by the whole program, with a key telling where it
 * came from. An Init call with the same source does nothing; another source replaces the whole
 * set.
 */
#include "game/services/definitions/CardPoolMgr.h"

#include "engine/assets/Definitions.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kDefaultKey = "DEFAULT";
// The prefix keeps a family that is itself named `DEFAULT` apart from the default set: its key is
// `FAMILY:DEFAULT`.
constexpr const char* kFamilyKeyPrefix = "FAMILY:";

OrderedMap<CardAccess, Shared<CardPoolSO>> poolDic;
// None until a set is built.
std::optional<std::string> currentPoolSourceKey;

} // namespace

void CardPoolMgr::InitDefault() {
    if (currentPoolSourceKey == kDefaultKey) return;
    BuildPoolDictionary(Definitions::LoadAll<CardPoolSO>(kDefaultFolder), kDefaultKey);
}

void CardPoolMgr::InitByCardFamily(const Shared<CardFamilySO>& familySO) {
    if (!familySO) return InitDefault();
    const std::string sourceKey = kFamilyKeyPrefix + familySO->name;
    if (currentPoolSourceKey == sourceKey) return;
    if (familySO->cardPoolConfig.empty()) {
        Log::Warning("[CardPoolMgr] CardFamily '{}' has no cardPoolConfig. Falling back to default pools.",
                     familySO->name);
        // The default set is then recorded under its own key, not the family's.
        return InitDefault();
    }
    std::vector<Shared<CardPoolSO>> pools;
    for (const auto& [access, pool] : familySO->cardPoolConfig) pools.push_back(pool);
    BuildPoolDictionary(pools, sourceKey);
}

void CardPoolMgr::BuildPoolDictionary(const std::vector<Shared<CardPoolSO>>& pools, std::string sourceKey) {
    poolDic.clear();
    currentPoolSourceKey = std::move(sourceKey);
    for (const auto& pool : pools) {
        if (!pool) continue;
        // Writes the resolved list back into the shared definition, so every holder of the pool
        // sees it.
        pool->cards = pool->GetResolvedCards();
        // Filed by the pool's own accessType, not by the key in the family's map; of two pools
        // with the same type, the later wins.
        poolDic[pool->accessType] = pool;
    }
}

Shared<CardPoolSO> CardPoolMgr::GetConfig(CardAccess access) {
    if (!currentPoolSourceKey) InitDefault();
    return poolDic.GetOr(access);
}

// Forgetting the key as well makes the next Init or GetConfig build a set again.
void CardPoolMgr::Reset() {
    poolDic.clear();
    currentPoolSourceKey.reset();
}
