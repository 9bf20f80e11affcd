#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Shields every plant against one hit of this turn.
class U_HuanWu final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        for (const auto& plant : FriendlyCreatures()) {
            plant->Skills().AddCardBuff("BufferTemp", 1);
            Flash(plant);
        }
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_HuanWu);

} // namespace Game::Cards::Usage
