/*
 * The buff lands between two waits, 0.2 seconds after the action starts and 0.3 before it ends.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Gains Power every turn.
class CS_DevilMode final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        co_await Seconds(0.2f);
        // The card may have left the board during the first wait.
        if (!::IsOnBoard(self)) co_return;
        ShakeAndFlash(self, Colors::kRed);
        Skills().AddCardBuff("Power", GetVal("value"));
        co_await Seconds(0.3f);
    }
};
REGISTER_SKILL(CS_DevilMode);

} // namespace Game::Cards::Skill
