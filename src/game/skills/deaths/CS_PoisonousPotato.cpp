#include "game/cards/Rules.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Carries Venom unharmed, and hands what is left of it to its killer.
class CS_PoisonousPotato final : public OnDeathSkill {
    Routine OnCardDisplay(Ref<CardDriver> self) override {
        co_await Seconds(0.2f);
        if (!::IsOnBoard(self)) co_return;
        Skills().AddCardSkill("AntiVenom");
        Skills().AddCardBuff("Venom", GetVal("VenomLayer"));
    }

    Routine OnDead(Ref<CardDriver> killer, Ref<CardDriver>) override {
        if (killer) killer->Skills().AddCardBuff("Venom", Skills().GetbuffLayer("Buff_Poisonous"));
        return nullptr;
    }
};
REGISTER_SKILL(CS_PoisonousPotato);

} // namespace Game::Cards::Skill
