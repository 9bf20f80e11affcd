#pragma once
// The changes to a card's numbers that creature skills have in common.

#include <string>

#include "game/cards/CardsFwd.h"
#include "game/services/IntValueCaculator.h"

namespace Game::Cards::Skill {

inline constexpr int kSkillPassPriority = 1;

// A keyed pass, so it counts once however often the card is built.
void AddBonus(IntValueCaculater& stat, std::string key, int bonus);
// Lengthens or shortens the march of a card that has one.
void AddSteps(const Card& card, int steps);
// Takes Power, which may go below zero, and shakes the card.
void Weaken(const Ref<CardDriver>& driver, int power);

} // namespace Game::Cards::Skill
