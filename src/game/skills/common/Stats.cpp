/*
 * Adjusts a card's numbers through its calculators, its march and its buffs.
 */
#include "game/skills/common/Stats.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

void AddBonus(IntValueCaculater& stat, std::string key, int bonus) {
    // The bonus is captured by value: with a bonus of 3, a 5 leaves this pass as 8.
    stat.AddPass(std::move(key), kSkillPassPriority, [bonus](int value) { return value + bonus; });
}

void AddSteps(const Card& card, int steps) {
    if (const auto move = card.SkillManager->TryGetSkill<CS_Move>()) move->SetStep(move->Step() + steps);
}

void Weaken(const Ref<CardDriver>& driver, int power) {
    // Taking 2 Power means adding -2 layers.
    driver->Skills().AddCardBuff("Power", -power);
    driver->Skills().NotifySkillDataChanged();
    driver->CardView()->Shake();
}

} // namespace Game::Cards::Skill
