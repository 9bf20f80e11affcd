/*
 * Feeds the layers into the card's attack calculation as a keyed pass. The pass reads a shared
 * number, so SetLayer changes the bonus without adding the pass again.
 */
#include "game/buffs/attack/AttackBonusBuff.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

void AttackBonusBuff::OnAdd() {
    constexpr int kPassPriority = 1;
    Data().AttackDamageCalculator().AddPass(passKey_, kPassPriority,
                                            [bonus = bonus_](int old) { return old + *bonus; });
}

void AttackBonusBuff::OnRemove() { Data().AttackDamageCalculator().RemovePass(passKey_); }

// Only the upper end is capped: -3 layers take 3 off the attack. The bonus is written before the
// base call, so whatever that call sets off already finds the new value.
void AttackBonusBuff::SetLayer(int value) {
    *bonus_ = std::min(value, MaxLayer);
    CardBuff::SetLayer(value);
}

} // namespace Game::Cards::Buff
