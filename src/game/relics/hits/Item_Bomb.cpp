/*
 * Adds 5 to the damage of hits by friendly ash plants while the hit can still be modified.
 */
#include "game/cards/AshPlantUtility.h"
#include "game/relics/Relic.h"

namespace Game::ITEM::Logic {

// The plants that spend themselves in one blast hit harder.
class Item_Bomb final : public Relic {
    static constexpr int DamageBonus = 5;

    void OnAdd() override { Listen<GameEventMessage::OnCardIncomingDamageModify>(&Item_Bomb::OnIncomingHit); }

    void OnIncomingHit(Shared<GameEventMessage::OnCardIncomingDamageModify> message) {
        AttackData& hit = *message->attackData;
        const auto attacker = hit.AttackerDriver();
        if (attacker && IsPlant(attacker->Card()) && AshPlantUtility::IsAshPlant(attacker->Data().CardType)) {
            // The message points at the hit itself, so the change carries on with it: 20 becomes
            // 25. Hits without an attacker stay as they are.
            hit.Damage += DamageBonus;
        }
    }
};
REGISTER_RELIC(Item_Bomb);

} // namespace Game::ITEM::Logic
