#include "game/buffs/control/Buff_Freeze.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Melts a layer of a card's freeze into sun.
class U_Dissolve final : public PlayedOnCard {
    static constexpr int kSun = 2;

    Routine HandleExecute() override {
        if (const auto freeze = targetCardDriver->Skills().TryGetSkill<Buff_Freeze>()) {
            freeze->RemoveLayer();
            GainSun(kSun, targetCardDriver->Position());
        }
        co_await Seconds(0.5f);
    }
};
REGISTER_USAGE(U_Dissolve);

} // namespace Game::Cards::Usage
