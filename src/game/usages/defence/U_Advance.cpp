#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant armour and steps it forward, though never onto the enemies' entry row.
class U_Advance final : public PlayedOnFriend {
    Routine HandleExecute() override {
        if (!IsOnBoard(targetCardDriver)) co_return;
        targetCardDriver->AddDefence(GetVal("value"));
        const auto ahead = FreeCellBeside(targetCardDriver->TargetGrid(), GridDir::up);
        if (!ahead || ahead->gridType == GridType::EnemyEntry) co_return;
        MoveTo(targetCardDriver, ahead);
        Shake(targetCardDriver);
        PlaySoundAt("move", targetCardDriver->Position(), 0.5f);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_Advance);

} // namespace Game::Cards::Usage
