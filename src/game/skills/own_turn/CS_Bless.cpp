/*
 * Adds one Buffer before the shake and the wait, so the buff is already in place while the card
 * shakes.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Gains a shield every turn.
class CS_Bless final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        Skills().AddCardBuff("Buffer", 1);
        Shake(self);
        co_await Seconds(0.3f);
    }
};
REGISTER_SKILL(CS_Bless);

} // namespace Game::Cards::Skill
