#include "game/battle/BattleManager.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Doubles the sun that is left once this card is paid for.
class U_HeLieBian final : public PlayedAnywhere {
    Routine HandleExecute() override {
        const auto battle = BattleManager::Instance();
        if (!battle) co_return;
        if (const int sun = battle->GetSunCount(); sun > 0) battle->AddSunCount(sun);
        co_await Seconds(0.2f);
    }
};
REGISTER_USAGE(U_HeLieBian);

} // namespace Game::Cards::Usage
