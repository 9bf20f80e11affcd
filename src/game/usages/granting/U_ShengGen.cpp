#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Lets the player move a plant about.
class U_ShengGen final : public PlayedOnFriendlyCreature {
    static constexpr const char* MoveableSkillName = "活动根须";

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardSkill(MoveableSkillName, /*isMergeable=*/true);
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_ShengGen);

} // namespace Game::Cards::Usage
