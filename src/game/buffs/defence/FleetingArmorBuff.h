#pragma once
// The base of the buffs that take all of their card's armour with them when the turn ends.

#include "game/cards/skill/CardBuff.h"

namespace Game::Cards::Buff {

class FleetingArmorBuff : public CardBuff {
public:
    void OnAdd() override;

private:
    Routine ClearDefenceAndRemove();
};

} // namespace Game::Cards::Buff
