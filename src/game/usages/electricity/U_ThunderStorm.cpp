#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Charges an enemy with a layer of electricity for each enemy on the board.
class U_ThunderStorm final : public PlayedOnEnemy {
    Routine HandleExecute() override {
        PlaySoundAt("Electricity", Vec3(0));
        targetCardDriver->Skills().AddCardBuff("Electricity", Count(Enemies()));
        co_await Seconds(0.2f);
    }
};
REGISTER_USAGE(U_ThunderStorm);

} // namespace Game::Cards::Usage
