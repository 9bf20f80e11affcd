/*
 * Picks a battle from the pool that fits its type and the number of fights so far, leaving out a
 * recent one. Each pick becomes the memory for the next call.
 */
#include "game/run/draw/NextBattleConfigSelector.h"

#include "engine/core/Random.h"

namespace {

// This many of a chapter's battles, of any type, come before the strong pool is used.
constexpr int kWeakFightCount = 3;

const std::vector<Shared<BattleConfig>>& PoolFor(const MapConfigSO& chapter, BattleType type, int fightCount) {
    if (type == BattleType::Elite) return chapter.EliteEnemyPool;
    if (type == BattleType::Boss) return chapter.BossEnemyPool;
    return fightCount < kWeakFightCount ? chapter.WeakEnemyPool : chapter.StrongEnemyPool;
}

} // namespace

Shared<BattleConfig> NextBattleConfigSelector::GetNext(const Shared<MapConfigSO>& mapConfig, BattleType type,
                                                       int fightCount) {
    if (!mapConfig) throw std::logic_error("Map config not set");
    const auto& pool = PoolFor(*mapConfig, type, fightCount);
    if (pool.empty()) throw std::logic_error("No battle config in pool");

    const bool elite = type == BattleType::Elite;
    auto candidates = pool;
    // Elites are compared with the chapter's last elite, even if other fights came between. Other
    // types are compared with the last battle of any type, so A, an elite, then A again is
    // possible.
    std::erase(candidates, elite ? _lastEliteBattleConfigByMapId.GetOr(mapConfig) : LastBattleConfig);

    // A pool of one leaves no candidates, and its battle is then repeated.
    LastBattleConfig = Random().Pick(candidates.empty() ? pool : candidates);
    if (elite) _lastEliteBattleConfigByMapId[mapConfig] = LastBattleConfig;
    LastBattleConfig->battleType = type;
    return LastBattleConfig;
}
