#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Gains armour whenever an opponent survives a discharge, even while it waits in the hand.
class CS_ElectricRadish final : public CardSkillBase {
    using HurtResolved = GameEventMessage::OnCardHurtResolved;

    void OnAdd() override { EventMgr::AddListener<HurtResolved>({this, &CS_ElectricRadish::HandleCardHurtResolved}); }

    void HandleCardHurtResolved(Shared<HurtResolved> message) {
        if (!IsLiving(Driver()) || message->attackData->attackType != AttackType::Electronic) return;
        if (!message->targetCard->IsTheSameForce(*card)) Driver()->AddDefence(GetVal("value"));
    }
};
REGISTER_SKILL(CS_ElectricRadish);

} // namespace Game::Cards::Skill
