#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant one more volley.
class U_Capacity final : public PlayedOnFriend {
    Routine HandleExecute() override {
        Flash(targetCardDriver);
        ++targetCardDriver->Data().ActualAttackMultiplier;
        co_return;
    }
};
REGISTER_USAGE(U_Capacity);

} // namespace Game::Cards::Usage
