/*
 * Adds one to the damage of a skill card's hit before it resolves, in the attack data itself.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Skill cards hit harder.
class Item_Mouse final : public Relic {
    static constexpr int DamageBonus = 1;

    void OnAdd() override { Listen<GameEventMessage::OnCardIncomingDamageModify>(&Item_Mouse::OnIncomingHit); }

    void OnIncomingHit(Shared<GameEventMessage::OnCardIncomingDamageModify> message) {
        AttackData& hit = *message->attackData;
        // There is no lower limit here: a hit of 0 becomes 1.
        if (IsSkillCardHit(hit)) hit.Damage += DamageBonus;
    }
};
REGISTER_RELIC(Item_Mouse);

} // namespace Game::ITEM::Logic
