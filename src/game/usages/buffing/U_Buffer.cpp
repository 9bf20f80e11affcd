/*
 * Adds both Buffer layers to a friendly card in a single call, then plays the cues and holds the
 * effect for 0.3 seconds.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Shields a plant against two hits.
class U_Buffer final : public PlayedOnFriend {
    static constexpr int kLayers = 2;

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Buffer", kLayers);
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_Buffer);

} // namespace Game::Cards::Usage
