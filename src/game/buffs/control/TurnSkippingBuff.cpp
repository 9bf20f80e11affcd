/*
 * Marks the context as broken off and waits out a short flash; the layers are paid for separately,
 * on PhaseEnd.
 */
#include "game/buffs/control/TurnSkippingBuff.h"

#include "game/buffs/PhaseEnd.h"
#include "game/cards/Rules.h"
#include "game/cards/view/CardCues.h"

namespace Game::Cards::Buff {

void TurnSkippingBuff::OnAdd() { EventMgrCoroutine::AddListener<PhaseEnd>({this, &TurnSkippingBuff::RemoveBuff}); }

Routine TurnSkippingBuff::Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) {
    FloatText(self, caption_, color_);
    context->ShouldBreak = true;
    shouldRemoveBuff_ = true;
    Flash(self, color_);
    co_await Seconds(0.4f);
}

Routine TurnSkippingBuff::RemoveBuff() {
    // A debuff that has not yet cost a turn keeps its layers; after that, 2 layers last for two
    // PhaseEnds.
    if (!shouldRemoveBuff_) co_return;
    SetLayer(Layer() - 1);
    if (Layer() <= 0) Detach();
}

} // namespace Game::Cards::Buff
