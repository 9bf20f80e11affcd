#pragma once
// "TempPower": a change of attack for this turn.

#include "game/buffs/attack/AttackBonusBuff.h"

namespace Game::Cards::Buff {

class Buff_TempPower final : public AttackBonusBuff {
public:
    Buff_TempPower() : AttackBonusBuff("tempPower") {}
    void OnAdd() override;
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_TempPower;
