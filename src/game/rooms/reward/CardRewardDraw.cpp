/*
 * Works out what a reward group offers after a given number of refreshes. Each pass gets its own
 * generator, derived from the seed, the group and the pass number, and draws either from the Epic
 * cards alone or from the default getter.
 */
#include "game/rooms/reward/CardRewardDraw.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/run/RogueManager.h"
#include "game/run/draw/RandomCardGetter.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/definitions/CardPoolSO.h"
#include "game/services/seeds/SeededGameRandom.h"

namespace {

constexpr std::uint32_t kRefreshStride = 7919;
constexpr std::uint32_t kGroupStride = 1009;

bool IsEpic(const Shared<CardConfig>& card) { return card && card->CardRarity == CardRarity::Epic; }

Shared<IGameRandom> CreateRewardRandom(int seed, int group, int refreshOffset) {
    // The strides are unsigned, so a large sum wraps instead of overflowing a signed int. Seed
    // 100, group 1 and refresh 2 give 15838 + 1009 + 100 = 16947.
    return MakeShared<SeededGameRandom>(static_cast<int>(refreshOffset * kRefreshStride + group * kGroupStride + seed));
}

// Takes the candidates by value because it erases each drawn card. Two candidates for a count of
// three give an offer of two.
CardConfigList DrawWithoutRepeats(CardConfigList candidates, int count, IGameRandom& random) {
    CardConfigList offer;
    while (Count(offer) < count && !candidates.empty()) {
        const auto drawn = candidates.begin() + random.Range(0, Count(candidates));
        offer.push_back(*drawn);
        candidates.erase(drawn);
    }
    return offer;
}

} // namespace

CardConfigList CardRewardDraw::EpicCandidates(CardAccess access) {
    const auto pool = CardPoolMgr::GetConfig(access);
    return pool ? Filtered(pool->cards, IsEpic) : CardConfigList();
}

CardConfigList CardRewardDraw::Offer(int group, int refreshCount) const {
    const CardAccess access = AccessOf(group);
    const CardConfigList epics = EpicCandidates(access);
    CardConfigList offer;
    // Starts from the first offer each time, since whether a pass is limited to Epic cards depends
    // on the offer before it. The test for an empty offer is needed because all_of is true of an
    // empty list.
    for (int refresh = 0; refresh <= refreshCount; ++refresh) {
        const auto random = CreateRewardRandom(generationSeed, group, refresh);
        // A refresh never trades an offer of Epic cards for a lesser one.
        const bool epicOnly = refresh == 0 ? forceEpicOnly : !offer.empty() && std::ranges::all_of(offer, IsEpic);
        if (epicOnly && !epics.empty()) {
            offer = DrawWithoutRepeats(epics, rewardCount, *random);
            continue;
        }
        if (epicOnly && refresh == 0) {
            Log::Warning("[SceneCardOption] No epic cards found for {}, falling back to default reward pool.", access);
        } else if (epicOnly) {
            Log::Warning("[SceneCardOption] No epic cards found for {} refresh, falling back to default pool.", access);
        }
        // Reached by ordinary passes, and by Epic ones when the source lists no Epic card.
        offer = RogueManager::Instance()->CreateSharedRandomCardGetter(random)->GetRandomCardDatas(access, rewardCount);
    }
    return offer;
}
