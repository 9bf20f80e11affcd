/*
 * Swaps venom for electricity layer by layer: an enemy with 3 venom ends with none and gains 3
 * electricity. Only enemies that carry venom can be targeted.
 */
#include "game/buffs/damage/Buff_Poisonous.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Turns all of an enemy's venom into electricity.
class U_DaoDu final : public PlayedOnCard {
    static constexpr Color kChargeFlash = Color::Hex(0x6cc8ff);

    bool IsTargetType(const Shared<Card>& target) override {
        return target->IsEnemy() && target->SkillManager->GetbuffLayer<Buff_Poisonous>() > 0;
    }

    Routine HandleExecute() override {
        // Read before the removal, because the same count sets both how much venom goes and how
        // much electricity comes.
        const int venom = targetCardDriver->Skills().GetbuffLayer<Buff_Poisonous>();
        if (venom <= 0) co_return;
        targetCardDriver->Skills().RemoveLayer<Buff_Poisonous>(venom);
        targetCardDriver->Skills().AddCardBuff("Electricity", venom);
        Flash(targetCardDriver, kChargeFlash);
        Shake(targetCardDriver);
        PlaySoundAt("Electricity", targetCardDriver->Position());
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_DaoDu);

} // namespace Game::Cards::Usage
