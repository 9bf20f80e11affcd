/*
 * Adds HardSkin layers to the targeted plant, as many as the card's Layer value gives, then shakes
 * it and waits.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant hard skin.
class U_YingZhiHua final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("HardSkin", GetVal("Layer"));
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_YingZhiHua);

} // namespace Game::Cards::Usage
