#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Trades a point of health for a layer of Power every turn.
class CS_BurnBlood final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        self->Hurt({.attackType = AttackType::Buff, .Damage = 1, .IgnoreArmor = true});
        PlayFireSound(self);
        // At once, whether or not the hit kills; the burning is heard in place of the buff.
        Skills().AddCardBuffQuietly("Power", 1);
        co_await Seconds(0.2f);
    }
};
REGISTER_SKILL(CS_BurnBlood);

} // namespace Game::Cards::Skill
