#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits one of the player's own plants.
class U_Wither final : public PlayedOnFriend {
    Routine HandleExecute() override {
        SkillHit(targetCardDriver, GetVal("value"));
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_Wither);

} // namespace Game::Cards::Usage
