#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Freezes a card of either side for two turns.
class U_FreezeEvolution final : public PlayedOnCard {
    static constexpr int kLayers = 2;

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Freeze", kLayers);
        co_await Seconds(0.4f);
    }
};
REGISTER_USAGE(U_FreezeEvolution);

} // namespace Game::Cards::Usage
