/*
 * Cuts the target's range, pays for it with quietly added Power layers, and then plays the cues.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Trades a plant's range for power.
class U_JinShiYan final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        CardData& data = targetCardDriver->Data();
        // The range stops at 1: 3 less 1 gives 2, but 1 less 1 stays 1, and the Power is still
        // given in full.
        data.ActualAttackRange = std::max(1, data.AttackRange() - GetVal("RangeReduce"));
        targetCardDriver->Skills().AddCardBuffQuietly("Power", GetVal("PowerLayer"));
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        PlayRustle(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_JinShiYan);

} // namespace Game::Cards::Usage
