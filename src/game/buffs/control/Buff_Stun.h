#pragma once
// "Stun": the card skips its turn.

#include "game/buffs/control/TurnSkippingBuff.h"

namespace Game::Cards::Buff {

class Buff_Stun final : public TurnSkippingBuff {
public:
    Buff_Stun();
};

} // namespace Game::Cards::Buff

using Game::Cards::Buff::Buff_Stun;
