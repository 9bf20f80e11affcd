/*
 * Doubles the damage of an electric hit while it is still incoming, by changing the attack data
 * that the message carries.
 */
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// Electricity hurts a chilled or frozen enemy twice as much.
class Item_Impurity final : public Relic {
    static constexpr int kFactor = 2;

    void OnAdd() override { Listen<GameEventMessage::OnCardIncomingDamageModify>(&Item_Impurity::OnIncomingHit); }

    void OnIncomingHit(Shared<GameEventMessage::OnCardIncomingDamageModify> message) {
        AttackData& hit = *message->attackData;
        if (hit.attackType != AttackType::Electronic || !IsLivingEnemy(message->targetDriver)) return;
        const CardSkillManager& skills = message->targetDriver->Skills();
        // Either buff is enough, and both together still double only once: a hit of 3 becomes 6,
        // not 12.
        if (skills.IsContainsSkill("Buff_Ice") || skills.IsContainsSkill("Buff_Freeze")) hit.Damage *= kFactor;
    }
};
REGISTER_RELIC(Item_Impurity);

} // namespace Game::ITEM::Logic
