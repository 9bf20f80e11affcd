/*
 * Flattens a card pool into one list without repeats or null entries, recursing through pools
 * composed of other pools.
 */
#include "game/services/definitions/CardPoolSO.h"

#include "engine/assets/JsonRecord.h"
#include "engine/core/Lists.h"

// The path of pools being resolved is passed by value, so each branch extends its own copy. A pool
// reached through two siblings is therefore no cycle; a real cycle adds nothing at the point where
// it closes.
std::vector<Shared<CardConfig>> CardPoolSO::GetResolvedCards(std::vector<const CardPoolSO*> resolvingPools) const {
    std::vector<Shared<CardConfig>> resolved;
    const auto collect = [&resolved](const std::vector<Shared<CardConfig>>& more) {
        for (const auto& card : more) {
            if (card && !Contains(resolved, card)) resolved.push_back(card);
        }
    };
    if (!UseInlineCardPoolSO) {
        collect(cards);
    } else if (Contains(resolvingPools, this)) {
        Log::Warning("[CardPoolSO] Circular reference detected while resolving card pool '{}'.", name);
    } else {
        resolvingPools.push_back(this);
        for (const auto& pool : inlineCardPool) {
            if (pool) collect(pool->GetResolvedCards(resolvingPools));
        }
        // Exceptions apply after the nested pools are merged, so they remove a card whichever of
        // those pools supplied it.
        std::erase_if(resolved, [this](const auto& card) { return Contains(exceptCards, card); });
    }
    return resolved;
}

void CardPoolSO::Fields(JsonRecord& json) {
    json("UseInlineCardPoolSO", UseInlineCardPoolSO);
    json("accessType", accessType);
    json("cards", cards);
    json("inlineCardPool", inlineCardPool);
    json("exceptCards", exceptCards);
    json("RarityWeight", RarityWeight);
}
