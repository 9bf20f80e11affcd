#include "game/skills/common/OnAllyDeathSkill.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

void OnAllyDeathSkill::OnDriverBind(Ref<CardDriver>) {
    EventMgr::AddListener<GameEventMessage::OnCardKilled>({this, &OnAllyDeathSkill::OnAnyKilled});
}

void OnAllyDeathSkill::OnDriverDisBind(Ref<CardDriver>) {
    EventMgr::RemoveListener<GameEventMessage::OnCardKilled>({this, &OnAllyDeathSkill::OnAnyKilled});
}

void OnAllyDeathSkill::OnAnyKilled(Shared<GameEventMessage::OnCardKilled> message) {
    // A card that is leaving is in the dead state by now, so it never mourns itself.
    const auto self = Driver();
    if (!self || self->cardStateType != CardStateType::Battle) return;
    const Card& dead = *message->deadCard;
    if (dead.cardData->IsCreature() && dead.IsTheSameForce(*card)) OnAllyKilled(dead, self);
}

} // namespace Game::Cards::Skill
