/*
 * Holds a card and turns it to the other side until enough hits have worn the layers down. The
 * side it had when the buff was added is the reference: the switch happens only while the card is
 * still on it, and the restoring only once it has left it.
 */
#include "game/buffs/control/Buff_OctAttach.h"

#include "game/cards/Rules.h"
#include "game/cards/view/CardCues.h"
#include "game/effects/card_effects/Overlays.h"

namespace Game::Cards::Buff {

namespace {

constexpr Color kInk = Color::Hex(0x7b6cf6);

} // namespace

void Buff_OctAttach::OnAdd() {
    // Must be recorded before a driver binds, since ApplyForceOverride compares against it.
    originalIsEnemy_ = card->IsEnemy();
    EventMgr::AddListener<GameEventMessage::OnCardMoveAttempt>({this, &Buff_OctAttach::OnCardMoveAttempt});
}

void Buff_OctAttach::OnDriverBind(Ref<CardDriver> self) {
    effect_ = CreateOctEffect(self->CardView()->OverlayLayer());
    ApplyForceOverride(self);
}

Routine Buff_OctAttach::Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) {
    // Marks the card's run of skills to be broken off; the text and the short wait only show why.
    context->ShouldBreak = true;
    FloatText(self, "束缚", kInk);
    co_await Seconds(0.2f);
}

Routine Buff_OctAttach::OnAfterHurt(Shared<AttackData> attack, Ref<CardDriver>) {
    // Sides are compared as they stand now. After the switch it is the card's former comrades
    // whose hits loosen the hold, each by one layer; hits without an attacker do not count.
    if (!attack->attacker || attack->attacker->Card()->IsTheSameForce(*card)) co_return;
    SetLayer(Layer() - 1);
    if (Layer() <= 0) Detach();
}

void Buff_OctAttach::OnCardMoveAttempt(Shared<GameEventMessage::OnCardMoveAttempt> message) {
    // The message goes out for other cards' moves too, so only this card's own is refused.
    if (card == message->movingCard.get()) message->canMove = false;
}

void Buff_OctAttach::ApplyForceOverride(const Ref<CardDriver>& self) {
    // Binding to a driver again after the switch would otherwise turn the card back.
    if (self->IsEnemy() != originalIsEnemy_) return;
    self->SwitchForce();
    Flash(self, kInk);
}

void Buff_OctAttach::RestoreForce() {
    if (card->IsEnemy() == originalIsEnemy_) return;
    // On the board the driver carries out the switch; off it there is none to ask, so the flag in
    // the data is written directly.
    if (IsOnBoard()) {
        Driver()->SwitchForce();
        Flash(Driver());
    } else {
        Data().IsEnemy = originalIsEnemy_;
    }
}

REGISTER_BUFF(Buff_OctAttach);

} // namespace Game::Cards::Buff
