#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant power that lasts, and more for this turn.
class U_Burn final : public PlayedOnFriend {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Power", GetVal("value"));
        targetCardDriver->Skills().AddCardBuff("TempPower", GetVal("tempPowerValue"));
        Flash(targetCardDriver, Colors::kRed);
        co_await Seconds(0.5f);
    }
};
REGISTER_USAGE(U_Burn);

} // namespace Game::Cards::Usage
