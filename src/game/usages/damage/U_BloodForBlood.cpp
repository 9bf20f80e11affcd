#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Kills a plant, and hits every enemy for half of its health.
class U_BloodForBlood final : public PlayedOnFriend {
    Routine HandleExecute() override {
        const int damage = targetCardDriver->Data().Health() / 2;
        for (const auto& enemy : Enemies()) SkillHit(enemy, damage);
        co_await targetCardDriver->OnDeadCoroutine();
        co_await Seconds(0.9f);
    }
};
REGISTER_USAGE(U_BloodForBlood);

} // namespace Game::Cards::Usage
