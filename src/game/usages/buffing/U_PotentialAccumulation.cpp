#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Ends the turn, and doubles every plant's attack for the next.
class U_PotentialAccumulation final : public PlayedOnFriend {
    // The effect is not the target's alone, so hovering singles out nobody.
    void OnGridEnter(const Ref<SceneObject>&) override {}
    void OnGridExit(const Ref<SceneObject>&) override {}

    Routine HandleExecute() override {
        for (const auto& ally : Friends()) {
            ally->Skills().AddCardBuff("PotentialAccumulationTemp", 1);
            Flash(ally);
        }
        EndTurnNextFrame();
        co_return;
    }
};
REGISTER_USAGE(U_PotentialAccumulation);

} // namespace Game::Cards::Usage
