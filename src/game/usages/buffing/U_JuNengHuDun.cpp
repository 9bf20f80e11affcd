#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Shields a plant against one hit of this turn, and draws.
class U_JuNengHuDun final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("BufferTemp", 1);
        Shake(targetCardDriver);
        co_await Draw(GetVal("DrawCount"), card);
    }
};
REGISTER_USAGE(U_JuNengHuDun);

} // namespace Game::Cards::Usage
