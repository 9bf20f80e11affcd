#include "game/battle/BattleManager.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Kills a plant, and gives sun as the next turn begins.
class U_SunShovel final : public PlayedOnFriend {
    static constexpr int kSun = 3;

    Routine HandleExecute() override {
        const Vec3 position = targetCardDriver->Position();
        co_await targetCardDriver->OnDeadCoroutine();
        if (const auto battle = BattleManager::Instance()) {
            battle->TodoInTheNextTurnOfStart.Add([position] { GainSun(kSun, position); });
        }
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_SunShovel);

} // namespace Game::Cards::Usage
