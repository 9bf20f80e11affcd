#pragma once
// The card pools of the current run, one for each source of cards. The set stays current across scene loads.

#include "game/services/definitions/CardFamilySO.h"

class CardPoolMgr {
public:
    static constexpr const char* kDefaultFolder = "RoguePool/CardPool";

    static void InitDefault();
    // Falls back to the default pools when there is no family or it has no pools.
    static void InitByCardFamily(const Shared<CardFamilySO>& familySO);
    // Resolves each pool into its own `cards` and enters it under its own access; a later one replaces an earlier.
    static void BuildPoolDictionary(const std::vector<Shared<CardPoolSO>>& pools, std::string sourceKey);
    // None when the access has no pool.
    static Shared<CardPoolSO> GetConfig(CardAccess access);
    static void Reset();
};
