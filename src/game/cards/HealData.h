#pragma once
// One request to heal a card. Listeners of BeforeCardHeal may change the amount.

#include <algorithm>

#include "game/cards/CardsFwd.h"

struct HealData {
    HealData(Ref<CardDriver> patient, int amount) : target(std::move(patient)), value(std::max(0, amount)) {}

    Ref<CardDriver> target;
    int value;
};
