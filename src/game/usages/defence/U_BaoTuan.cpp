#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives every other plant half as much armour as the target has.
class U_BaoTuan final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        const int gain = targetCardDriver->Data().Defence() / 2;
        if (gain == 0) co_return;
        for (const auto& plant : FriendlyCreatures()) {
            if (plant == targetCardDriver || !IsOnBoard(plant)) continue;
            plant->AddDefence(gain);
            Flash(plant);
            co_await Seconds(0.1f);
        }
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_BaoTuan);

} // namespace Game::Cards::Usage
