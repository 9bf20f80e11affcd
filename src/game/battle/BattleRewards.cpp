/*
 * Pays for a won battle and picks the room that follows. A normal win leads to a card choice, an
 * elite win to a chest and then a card choice, and a boss win to the next map with an offer of
 * epic cards, or to the end of the run. The Prepare functions are handed to the switcher as
 * callbacks that set up the new room. The boss card list is drawn separately, without repeats.
 */
#include "game/battle/BattleRewards.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/run/RogueManager.h"
#include "game/run/RoomInterfaces.h"
#include "game/run/SceneSwitcher.h"
#include "game/services/definitions/CardPoolMgr.h"
#include "game/services/seeds/RunRandomStreamKeys.h"
#include "game/services/seeds/RunSeedManager.h"

namespace {

// The upper bound is excluded.
struct MoneyRange {
    int min, max;
};
// A normal win pays 15 to 24 and an elite one 30 to 39.
constexpr MoneyRange kNormalMoney{15, 25};
constexpr MoneyRange kEliteMoney{30, 40};

void PrepareEliteChest(const Ref<SceneBase>& room) {
    if (const auto chest = room.As<IChestRoom>()) chest->Init(1, false);
}

void PrepareBossCards(const Ref<SceneBase>& room) {
    const auto offer = room.As<ICardOptionRoom>();
    if (!offer) return;
    SceneCardOptionConfig config;
    config.rewardGroupCount = 2;
    config.allowRefresh = false;
    config.forceEpicOnly = true;
    // The chest after a boss is asked for through this configuration, not through a pending chain
    // as after an elite battle.
    config.goToChestAfterExit = true;
    config.chestItemCount = 3;
    config.chestIsBossItem = true;
    offer->Init(config);
}

void LeaveNow(BattleType type) {
    const auto run = RogueManager::Instance();
    // The run may have ended while this call was waiting for the switcher.
    if (run->IsRunOver()) return;
    const auto switcher = SceneSwitcher::Instance();
    // Rooms still queued from earlier would otherwise follow the reward room.
    switcher->ClearPendingSceneChain();
    switch (type) {
        case BattleType::Normal: switcher->Switch(SceneType::CardOption); break;
        case BattleType::Elite:
            // The chain holds what comes after the chest, so it has to be set after the clearing
            // above.
            switcher->SetPendingSceneChain({SceneType::CardOption});
            switcher->Switch(SceneType::Chest, &PrepareEliteChest);
            break;
        case BattleType::Boss:
            // This both asks and acts: on success the next map is already loaded when the switch
            // is requested. On failure the run is won and no room is requested here.
            if (run->TryLoadNextMap()) {
                switcher->Switch(SceneType::CardOption, &PrepareBossCards);
            } else {
                run->WinGame();
            }
            break;
    }
}

} // namespace

void BattleRewards::RewardMoney(BattleType type) {
    if (type == BattleType::Boss) return;
    const auto [min, max] = type == BattleType::Elite ? kEliteMoney : kNormalMoney;
    RogueManager::Instance()->AddMoney(
        RunSeedManager::CreateRandom(RunRandomStreamKeys::BattleReward)->Range(min, max));
}

// Everything is decided once the switcher is free, so that a switch made meanwhile cannot undo part of it.
void BattleRewards::LeaveForRewards(BattleType type) {
    SceneSwitcher::Instance()->WhenFree([type] { LeaveNow(type); });
}

CardConfigList BattleRewards::GetBossLegendaryRewards(CardAccess access, int count) {
    // A request for 0 or -2 cards is treated as a request for one, in the fallback as well.
    count = std::max(1, count);
    CardConfigList epics;
    if (const auto pool = CardPoolMgr::GetConfig(access)) {
        for (const auto& card : pool->cards) {
            // Null entries are skipped, and a card listed twice in the pool counts once, which
            // keeps the result distinct.
            if (card && card->CardRarity == CardRarity::Epic && !Contains(epics, card)) epics.push_back(card);
        }
    }
    if (epics.empty()) {
        Log::Warning("[BattleManager] No legendary cards found in pool for {}, falling back to normal rewards.",
                     access);
        return RogueManager::Instance()->GetRandomCardDatas(access, count);
    }
    if (Count(epics) < count) {
        Log::Warning("[BattleManager] Requested {0} epic cards but only {1} available. Returning {1} unique cards.",
                     count, epics.size());
    }
    // Shuffling and then cutting gives a random choice without repeats: of 5 epics and a count of
    // 3, the first 3 stay; of 2 epics, both do.
    Random().Shuffle(epics);
    epics.resize(std::min(count, Count(epics)));
    return epics;
}
