/*
 * Adds a hurt listener to the turn skipping of its base class, and shows the ice and announces the
 * freeze once the card has a driver.
 */
#include "game/buffs/control/Buff_Freeze.h"

#include "game/cards/Rules.h"
#include "game/effects/card_effects/Overlays.h"

namespace Game::Cards::Buff {

void Buff_Freeze::OnAdd() {
    TurnSkippingBuff::OnAdd();
    card->OnHurt.AddListener({this, &Buff_Freeze::BeforeHurt});
}

void Buff_Freeze::OnDriverBind(Ref<CardDriver> self) {
    effect_ = CreateIceEffect(self->CardView()->OverlayLayer());
    EventMgr::Trigger(GameEventMessage::OnCardFreeze{.targetCardDriver = self});
}

Routine Buff_Freeze::BeforeHurt(Shared<AttackData> attack, Ref<CardDriver>) {
    // The attack is shared, so the doubled number is what later readers see: a skill hit of 3
    // becomes 6. Other attack types pass unchanged.
    if (attack->attackType == AttackType::Skill) attack->Damage *= 2;
    co_return;
}

REGISTER_BUFF(Buff_Freeze);

} // namespace Game::Cards::Buff
