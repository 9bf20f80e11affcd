/*
 * Sheds all its layers together on PhaseEnd. Buff_Electronic listens to the same event with a
 * priority of its own, so that it can read these layers first.
 */
#include "game/buffs/damage/Buff_Superconductor.h"

#include "game/buffs/PhaseEnd.h"
#include "game/cards/Rules.h"

namespace Game::Cards::Buff {

void Buff_Superconductor::OnDriverBind(Ref<CardDriver>) {
    EventMgrCoroutine::AddListener<PhaseEnd>({this, &Buff_Superconductor::RemoveSelf});
}

void Buff_Superconductor::OnDriverDisBind(Ref<CardDriver>) {
    EventMgrCoroutine::RemoveListener<PhaseEnd>({this, &Buff_Superconductor::RemoveSelf});
}

Routine Buff_Superconductor::RemoveSelf() {
    if (Layer() > 0) RemoveLayer(Layer());
    co_return;
}

REGISTER_BUFF(Buff_Superconductor);

} // namespace Game::Cards::Buff
