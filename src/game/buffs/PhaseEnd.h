#pragma once
// The moment at which most buffs wear off: the end of a resolution phase. A subscription ends when its buff is
// detached.

#include "framework/event/EventMgrCoroutine.h"
#include "game/cards/skill/CardBuff.h"
#include "game/services/messages/EventDefine_Game.h"

namespace Game::Cards::Buff {

using PhaseEnd = EventDefine_Game::OnBattleEndCoroutine;

inline void DetachAtPhaseEnd(CardBuff* buff) {
    EventMgrCoroutine::AddListener<PhaseEnd>({buff, [buff] {
                                                  buff->Detach();
                                                  return Routine();
                                              }});
}

} // namespace Game::Cards::Buff
