#pragma once
// One kind of upgrade that the campfire may offer, and the table of them all.

#include <span>

#include "game/cards/CardsFwd.h"

struct UpgradeContent {
    static std::span<const UpgradeContent> All();
    static int TotalWeight();
    // For a roll from 0 up to TotalWeight.
    static const UpgradeContent& ForRoll(int roll);

    bool CanUpgrade(const Card& card) const;
    void OnUpgrade(Card& card) const;

    const char* UpgradeTip;
    int AppearWeight;
    // The skill that it gives. Without one it lowers the cost, which leaves the card open to a later upgrade.
    const char* skillName = nullptr;
};
