#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Lengthens a creature's range and knocks it one row towards its own side. It is wasted on a boss.
class U_Recoil final : public PlayedOnCard {
    bool IsTargetType(const Shared<Card>& target) override { return target->cardData->IsCreature(); }

    Routine HandleExecute() override {
        if (!IsOnBoard(targetCardDriver) || targetCardDriver->Card()->IsBoss()) co_return;
        targetCardDriver->Data().ActualAttackRange += GetVal("RangeBonus");
        const GridDir back = targetCardDriver->IsEnemy() ? GridDir::up : GridDir::down;
        if (const auto behind = FreeCellBeside(targetCardDriver->TargetGrid(), back)) MoveTo(targetCardDriver, behind);
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        PlaySoundAt("move", targetCardDriver->Position(), 0.5f);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_Recoil);

} // namespace Game::Cards::Usage
