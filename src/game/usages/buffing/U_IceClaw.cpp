#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Chills an enemy, and draws two cards.
class U_IceClaw final : public PlayedOnEnemy {
    static constexpr int kDrawCount = 2;

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Ice", 1);
        co_await Draw(kDrawCount, card);
        co_await Seconds(0.6f);
    }
};
REGISTER_USAGE(U_IceClaw);

} // namespace Game::Cards::Usage
