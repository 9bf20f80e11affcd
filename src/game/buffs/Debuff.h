#pragma once
// The base of the harmful buffs.

#include "game/cards/skill/CardBuff.h"

namespace Game::Cards::Buff {

class Debuff : public CardBuff {
protected:
    Debuff() { SetDebuff(true); }
};

} // namespace Game::Cards::Buff
