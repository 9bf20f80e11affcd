/*
 * Shakes the card first, waits until the draw has finished, and lets one more frame pass before
 * the action ends.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Draws a card every turn.
class CS_Study final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        Shake(self);
        co_await DrawCards(1);
        co_await NextFrame();
    }
};
REGISTER_SKILL(CS_Study);

} // namespace Game::Cards::Skill
