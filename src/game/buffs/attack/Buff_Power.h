#pragma once
// "Power": a lasting change of attack.

#include "game/buffs/attack/AttackBonusBuff.h"

namespace Game::Cards::Buff {

class Buff_Power final : public AttackBonusBuff {
public:
    Buff_Power();
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Power;
