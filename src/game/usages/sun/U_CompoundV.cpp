/*
 * Grants sun at the target grid's position, then draws.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives sun, and draws.
class U_CompoundV final : public PlayedAnywhere {
    Routine HandleExecute() override {
        // A count of zero skips the sun but not the draw.
        if (const int sun = GetVal("SunCount"); sun > 0) GainSun(sun, targetGrid->Position());
        co_await Draw(GetVal("DrawCount"), card);
    }
};
REGISTER_USAGE(U_CompoundV);

} // namespace Game::Cards::Usage
