#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Heals a plant by a third of its maximum health.
class U_FirstAid final : public PlayedOnFriend {
    Routine HandleExecute() override {
        if (const int third = targetCardDriver->Data().MaxHealth / 3; third > 0) targetCardDriver->Heal(third);
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_FirstAid);

} // namespace Game::Cards::Usage
