#pragma once
// One kind of upgrade that the campfire may offer, and the table of them all.

#include <span>

#include "game/cards/CardsFwd.h"

struct UpgradeContent {
    static std::span<const UpgradeContent> All();
    static int TotalWeight();
    // For a roll from 0 up to TotalWeight.
    static const UpgradeContent& ForRoll(int roll);

    const char* UpgradeTip;
    int AppearWeight;
    void (*OnUpgrade)(Card& card);
};
