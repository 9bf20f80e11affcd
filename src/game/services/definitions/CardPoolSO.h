#pragma once
// The cards that one source may offer, listed directly or composed of other pools. CardPoolMgr holds the current ones.

#include <vector>

#include "engine/assets/Definition.h"
#include "engine/core/OrderedMap.h"
#include "game/services/definitions/CardConfig.h"

struct CardPoolSO : Definition {
    static constexpr const char* kFolder = "RoguePool";

    // Each card once, where it first appears.
    std::vector<Shared<CardConfig>> GetResolvedCards() const { return GetResolvedCards({}); }
    std::vector<Shared<CardConfig>> GetResolvedCards(std::vector<const CardPoolSO*> resolvingPools) const;
    void Fields(JsonRecord& json) override;

    // Composed of `inlineCardPool` less `exceptCards`, rather than listing `cards`.
    bool UseInlineCardPoolSO = false;
    CardAccess accessType = CardAccess::Store;
    // Holds the resolved list once CardPoolMgr has made this pool current.
    std::vector<Shared<CardConfig>> cards;
    std::vector<Shared<CardPoolSO>> inlineCardPool;
    std::vector<Shared<CardConfig>> exceptCards;
    OrderedMap<CardRarity, int> RarityWeight;
};
