#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Kills every card at exactly 1 health, on both sides, for a sun and a draw each.
class U_RecycleProtocol final : public PlayedOnCard {
    bool IsTargetType(const Shared<Card>& target) override {
        return target->cardData->IsCreature() && target->cardData->Health() == 1;
    }

    Routine HandleExecute() override {
        for (const auto& unit : GridManager::Instance()->GetAllCardDrivers()) {
            if (!IsOnBoard(unit) || unit->Data().Health() != 1) continue;
            const Vec3 position = unit->Position();
            co_await unit->OnDeadCoroutine();
            GainSun(1, position);
            co_await Draw(1, card);
        }
    }
};
REGISTER_USAGE(U_RecycleProtocol);

} // namespace Game::Cards::Usage
