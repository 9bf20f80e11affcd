/*
 * Reads the target's venom layers once, adds that number to the other enemies, then plays the
 * closing cues on the target.
 */
#include "game/buffs/damage/Buff_Poisonous.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives every other enemy as much venom as the target has.
class U_Biohazard final : public PlayedOnCard {
    bool IsTargetType(const Shared<Card>& target) override {
        return target->IsEnemy() && target->cardData->IsCreature();
    }

    Routine HandleExecute() override {
        const int venom = targetCardDriver->Skills().GetbuffLayer<Buff_Poisonous>();
        // Without venom the play ends here, with no cue or wait.
        if (venom <= 0) co_return;
        for (const auto& enemy : Enemies()) {
            // Adding to the target as well would turn its own 5 layers into 10.
            if (enemy == targetCardDriver) continue;
            enemy->Skills().AddCardBuff("Venom", venom);
            Flash(enemy, CueColors::kVenom);
        }
        Shake(targetCardDriver);
        PlayRustle(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_Biohazard);

} // namespace Game::Cards::Usage
