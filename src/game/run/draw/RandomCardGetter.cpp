/*
 * Sets up one drawer per card source and passes requests on to it. Cards and weights are taken in
 * by the constructor, so pools that change later need a new object.
 */
#include "game/run/draw/RandomCardGetter.h"

#include "engine/core/Log.h"
#include "game/services/definitions/CardPoolMgr.h"

RandomCardGetter::RandomCardGetter(const Shared<IGameRandom>& random, Shared<SharedPityState> pity) {
    // Made here so that all the getters share one; given null, each would make its own.
    if (!pity) pity = MakeShared<SharedPityState>();
    for (const CardAccess access : EnumValues<CardAccess>()) {
        const auto pool = CardPoolMgr::GetConfig(access);
        if (!pool) {
            Log::Warning("[RandomCardGetter] Missing CardPool config for access '{}'.", access);
            continue;
        }
        const auto getter = MakeShared<CardGetter>(access, pool->cards, random, pity);
        getter->SetWeight(pool->RarityWeight);
        CardGetterDic[access] = getter;
    }
}

CardConfigList RandomCardGetter::GetRandomCardDatas(CardAccess access, int count) {
    const auto getter = CardGetterDic.GetOr(access);
    return getter ? getter->GetCardData(count) : CardConfigList();
}
