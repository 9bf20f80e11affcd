/*
 * Adds the first card's venom layers to the second card, once two cards have been chosen.
 */
#include "game/buffs/damage/Buff_Poisonous.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a second card as much venom as the first has and keeps.
class U_VenomTransfer final : public UBase_HandleTwoCards {
    bool IsTargetTypeFirst(const Shared<Card>& target) override {
        return target->SkillManager->GetbuffLayer<Buff_Poisonous>() > 0;
    }
    bool IsTargetTypeSecond(const Shared<Card>&) override { return true; }

    Routine HandleExecute() override {
        const int venom = firstCardDriver->Skills().GetbuffLayer<Buff_Poisonous>();
        // The count is read afresh here, so a first card without venom ends the play early.
        if (venom <= 0) co_return;
        // Layers add up: 3 on the first and 2 on the second leave 3 and 5.
        secondCardDriver->Skills().AddCardBuff("Venom", venom);
        for (const auto& carrier : {firstCardDriver, secondCardDriver}) {
            Flash(carrier, CueColors::kVenom);
            Shake(carrier);
        }
        PlayRustle(firstCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_VenomTransfer);

} // namespace Game::Cards::Usage
