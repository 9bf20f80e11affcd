/*
 * Watches its own layer count, adds a freeze when the threshold is reached, and resets itself one
 * frame later.
 */
#include "game/buffs/control/Buff_Ice.h"

#include "game/buffs/control/Buff_Freeze.h"
#include "game/cards/Rules.h"
#include "game/services/GameManager.h"

namespace Game::Cards::Buff {

void Buff_Ice::OnAdd() { OnLayerChangeEvent.Add({this, &Buff_Ice::OnLayerChange}); }

// A frozen card takes no new ice.
bool Buff_Ice::IsAbleToAdd() const { return !Skills().IsContainsSkill<Buff_Freeze>(); }

void Buff_Ice::OnLayerChange(CardBuff&, int, int newLayer) {
    if (newLayer < Threshold()) return;
    Skills().AddCardBuff("Freeze", 1);
    // This runs inside a layer change, so the reset is put off to let that change finish first.
    GameManager::Instance()->WaitToNextFrame({this, &Buff_Ice::StartOver});
}

void Buff_Ice::StartOver() {
    // If 3 layers were needed this time, 4 are needed next time.
    SetVal("threshold", Threshold() + 1);
    SetLayer(0);
}

REGISTER_BUFF(Buff_Ice);

} // namespace Game::Cards::Buff
