#pragma once
// Walks along the board, and skills made outside a card's manager.

#include <string>
#include <utility>
#include <vector>

#include "game/battle/GridManager.h"
#include "game/cards/CardsFwd.h"

using GridDir = GridManager::GridDir;

class CardSkillUtils {
public:
    // Down for an enemy, up for a friend.
    static GridDir Facing(const Card& card);
    static Ref<CardGrid> FindNearGrid(GridDir direction, const Ref<CardGrid>& sourceGrid);

    // The first living card of the other side, at most that many steps from the cell. Nothing blocks the way.
    static Ref<CardGrid> FindTargetGrid(const Card& sourceCard, const Ref<CardGrid>& sourceGrid, GridDir direction,
                                        int maxDistance);
    static Ref<CardDriver> FindTargetCard(const Card& sourceCard, const Ref<CardGrid>& sourceGrid, GridDir direction,
                                          int maxDistance);
    // The first living creature of either side.
    static Ref<CardGrid> FindTargetGridIgnoreForce(const Ref<CardGrid>& sourceGrid, GridDir direction, int maxDistance);
    static Ref<CardDriver> FindTargetCardIgnoreForce(const Ref<CardGrid>& sourceGrid, GridDir direction,
                                                     int maxDistance);

    // A skill that knows the card but is not attached to it. An unknown asset or class is logged and gives none.
    static Shared<CardSkillBase> CreateCardSkill(const std::string& name, const Ref<Card>& card);
    static Shared<CardSkillBase> CreateCardSkill(const CardSkillSO& so, const Ref<Card>& card);
    static Shared<CardSkillInfo> GetCardSkillInfo(const std::string& skillName, const Ref<Card>& card);
    // Whether a fresh buff of that asset would join the card. True for a skill that is no buff.
    static bool IsAbleToAddBuff(const CardSkillSO& so, const Ref<Card>& card);
    // Replaces each {asset name} of a skill by its rich-text name, and lists those skills.
    static std::pair<std::string, std::vector<Shared<CardSkillInfo>>> ParseSkillAndReplace(const std::string& input);
};
