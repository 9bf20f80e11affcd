/*
 * Zeroes a hit while the card's OnHurt runs and pays one layer for it, detaching with the last.
 * The listener and the dome come and go with the driver.
 */
#include "game/buffs/defence/ShieldBuff.h"

#include "game/cards/Rules.h"
#include "game/effects/card_effects/Overlays.h"

namespace Game::Cards::Buff {

void ShieldBuff::OnDriverBind(Ref<CardDriver> self) {
    card->OnHurt.AddListener({this, &ShieldBuff::OnCardHurt});
    effect_ = CreateBufferEffect(self->CardView()->OverlayLayer());
}

void ShieldBuff::OnDriverDisBind(Ref<CardDriver>) {
    card->OnHurt.RemoveListener({this, &ShieldBuff::OnCardHurt});
    Destroy(effect_);
}

Routine ShieldBuff::Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) { co_await NextFrame(); }

Routine ShieldBuff::OnCardHurt(Shared<AttackData> attack, Ref<CardDriver>) {
    // A hit that an earlier listener has already cut to 0 costs no layer.
    if (attack->Damage == 0 || Layer() <= 0) co_return;
    attack->Damage = 0;
    SetLayer(Layer() - 1);
    if (Layer() == 0) Detach();
}

} // namespace Game::Cards::Buff
