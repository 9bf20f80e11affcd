#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Shields a plant against one hit.
class U_Pumpkin final : public PlayedOnFriend {
    Routine HandleExecute() override {
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        targetCardDriver->Skills().AddCardBuff("Buffer", 1);
        co_await Seconds(0.6f);
    }
};
REGISTER_USAGE(U_Pumpkin);

} // namespace Game::Cards::Usage
