#pragma once
// Draws the offers of one card reward. The same seed and pity give the same offers, so a reloaded room repeats them.

#include "game/run/draw/CardGetter.h"

struct CardRewardDraw {
    // Plants in the first group, skill cards in the others.
    static CardAccess AccessOf(int group) { return group == 0 ? CardAccess::Creature : CardAccess::Skill; }
    // The Epic cards that the source lists.
    static CardConfigList EpicCandidates(CardAccess access);

    // The group's offer after that many refreshes. Every call replays the draws before it, which moves the pity.
    CardConfigList Offer(int group, int refreshCount) const;

    int generationSeed = 0;
    int rewardCount = 0;
    bool forceEpicOnly = false;
};
