#pragma once
// Draws cards of one source by rarity weight, moving the epic pity as it goes. It owns a queue of cards that were drawn
// but not yet handed out, and shares its generator and the pity.

#include <deque>

#include "game/run/draw/SharedPityState.h"
#include "game/services/definitions/CardConfig.h"
#include "game/services/seeds/IGameRandom.h"

using CardConfigList = std::vector<Shared<CardConfig>>;

class CardGetter {
public:
    using Weights = OrderedMap<CardRarity, int>;

    // Without a generator it draws unseeded; without a pity it keeps its own.
    CardGetter(CardAccess source, const CardConfigList& cards, Shared<IGameRandom> generator = nullptr,
               Shared<SharedPityState> pity = nullptr);

    // Distinct cards as far as the pool has them, then repeats.
    CardConfigList GetCardData(int count);
    void SetWeight(Weights weights) { rarityWeight = std::move(weights); }
    int GetTotalUniqueCardCount() const;

private:
    static constexpr int MaxReloadCapacity = 6;

    // None when nothing can be drawn.
    Shared<CardConfig> TakeNext();
    void Reload();
    Weights GetBonusWeight() const;
    CardRarity WeightedRandomSelect(const Weights& weights) const;
    const CardConfigList* GetPoolByRarity(CardRarity rarity) const;
    void ApplyEpicPity(CardRarity rarity) const;

    CardAccess access;
    Shared<IGameRandom> random;
    Shared<SharedPityState> sharedPityState;
    // No list in it is empty.
    OrderedMap<CardRarity, CardConfigList> allCardsDic;
    Weights rarityWeight;
    std::deque<Shared<CardConfig>> outputQueue;
};
