#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant much power, and a skill that is the price of it.
class U_PianCha final : public PlayedOnFriend {
    static constexpr int kPower = 7;

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardSkill("RZPC", /*isMergeable=*/false);
        targetCardDriver->Skills().AddCardBuff("Power", kPower);
        co_await Seconds(0.5f);
    }
};
REGISTER_USAGE(U_PianCha);

} // namespace Game::Cards::Usage
