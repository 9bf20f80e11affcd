#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Trades a point of health for a layer of Power every turn.
class CS_BurnBlood final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        self->Hurt({.attackType = AttackType::Buff, .Damage = 1, .IgnoreArmor = true});
        // At once, whether or not the hit kills.
        Skills().AddCardBuff("Power", 1);
        co_await Seconds(0.2f);
    }
};
REGISTER_SKILL(CS_BurnBlood);

} // namespace Game::Cards::Skill
