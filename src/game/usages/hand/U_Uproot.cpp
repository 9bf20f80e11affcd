#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Kills a plant, and draws. The card may draw itself back.
class U_Uproot final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        co_await targetCardDriver->OnDeadCoroutine();
        co_await Draw(GetVal("draw"), nullptr);
    }
};
REGISTER_USAGE(U_Uproot);

} // namespace Game::Cards::Usage
