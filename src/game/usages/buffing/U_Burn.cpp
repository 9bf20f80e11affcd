#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant power that lasts, and more for this turn.
class U_Burn final : public PlayedOnFriend {
    Routine HandleExecute() override {
        // The burning is heard in place of the buffs it gives.
        targetCardDriver->Skills().AddCardBuffQuietly("Power", GetVal("value"));
        targetCardDriver->Skills().AddCardBuffQuietly("TempPower", GetVal("tempPowerValue"));
        Flash(targetCardDriver, Colors::kRed);
        PlaySoundAt("fire", targetCardDriver->Position(), 0.6f);
        co_await Seconds(0.5f);
    }
};
REGISTER_USAGE(U_Burn);

} // namespace Game::Cards::Usage
