#pragma once
// A drawer of random cards from the run's current pools. It owns one CardGetter for each source.

#include "game/run/draw/CardGetter.h"

class RandomCardGetter {
public:
    explicit RandomCardGetter(const Shared<IGameRandom>& random = nullptr, Shared<SharedPityState> pity = nullptr);

    // Empty for a source without a pool.
    CardConfigList GetRandomCardDatas(CardAccess access, int count);

private:
    OrderedMap<CardAccess, Shared<CardGetter>> CardGetterDic;
};
