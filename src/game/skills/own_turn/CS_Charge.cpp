/*
 * Waits a moment, then wobbles and heals by "Value". A card that left the board during the wait
 * does neither.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Heals itself every turn.
class CS_Charge final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        co_await Seconds(0.1f);
        if (!::IsOnBoard(self)) co_return;
        Wobble(self, 0.4f, 15);
        self->Heal(GetVal("Value"));
    }
};
REGISTER_SKILL(CS_Charge);

} // namespace Game::Cards::Skill
