#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Teaches a plant to make sun.
class U_GuangHeGaiZao final : public PlayedOnFriendlyCreature {
    static constexpr const char* ProducerSkillName = "Producer";

    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardSkill(ProducerSkillName, /*isMergeable=*/true);
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_GuangHeGaiZao);

} // namespace Game::Cards::Usage
