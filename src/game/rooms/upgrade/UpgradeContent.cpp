/*
 * Keeps the weighted table of campfire upgrades, turns a roll into one of its entries, and tests
 * and applies that entry on a card. An entry with a skill marks the card as fire-upgraded, which
 * closes it to later ones; the cost entry sets no mark.
 */
#include "game/rooms/upgrade/UpgradeContent.h"

#include "game/cards/Card.h"
#include "game/cards/skill/CardSkillManager.h"

namespace {

constexpr UpgradeContent kUpgradeContents[] = {
    {"攻击力+2", 40, "upgrade_attack"},
    {"攻击范围+2,攻击力+1", 30, "upgrade_range"},
    {"攻击次数+1", 10, "upgrade_attackMultiplier"},
    {"费用-1", 20},
};

} // namespace

std::span<const UpgradeContent> UpgradeContent::All() { return kUpgradeContents; }

int UpgradeContent::TotalWeight() {
    int total = 0;
    for (const auto& content : All()) total += content.AppearWeight;
    return total;
}

const UpgradeContent& UpgradeContent::ForRoll(int roll) {
    // The weights sum to 100. A roll of 75 falls to 35, then 5, then -5, and so lands on the third
    // entry.
    for (const auto& content : All()) {
        roll -= content.AppearWeight;
        if (roll < 0) return content;
    }
    // Reached only by a roll of TotalWeight or more.
    return All().back();
}

bool UpgradeContent::CanUpgrade(const Card& card) const {
    if (card.cardData->IsFireUpgraded) return false;
    // A merged card may have inherited the skill without the mark, and would gain nothing.
    const auto skill = skillName ? CardSkillManager::GetSkillSO(skillName) : nullptr;
    return !skill || !card.SkillManager->IsContainsSkill(*skill);
}

void UpgradeContent::OnUpgrade(Card& card) const {
    if (skillName) {
        card.SkillManager->AddCardSkill(skillName, true);
        card.cardData->IsFireUpgraded = true;
    } else {
        --card.cardData->ActualSunCost;
    }
}
