#include "game/rooms/upgrade/UpgradeContent.h"

#include "game/cards/Card.h"
#include "game/cards/skill/CardSkillManager.h"

namespace {

void Temper(Card& card, const char* skillName) {
    card.SkillManager->AddCardSkill(skillName, true);
    card.cardData->IsFireUpgraded = true;
}

constexpr UpgradeContent kUpgradeContents[] = {
    {"攻击力+2", 40, [](Card& card) { Temper(card, "upgrade_attack"); }},
    {"攻击范围+2,攻击力+1", 30, [](Card& card) { Temper(card, "upgrade_range"); }},
    {"攻击次数+1", 10, [](Card& card) { Temper(card, "upgrade_attackMultiplier"); }},
    // Leaves the card open to a later upgrade.
    {"费用-1", 20, [](Card& card) { --card.cardData->ActualSunCost; }},
};

} // namespace

std::span<const UpgradeContent> UpgradeContent::All() { return kUpgradeContents; }

int UpgradeContent::TotalWeight() {
    int total = 0;
    for (const auto& content : All()) total += content.AppearWeight;
    return total;
}

const UpgradeContent& UpgradeContent::ForRoll(int roll) {
    for (const auto& content : All()) {
        roll -= content.AppearWeight;
        if (roll < 0) return content;
    }
    return All().back();
}
