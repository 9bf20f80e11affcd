/*
 * Picks one ally by chance, gives it a Buffer, shakes its own card and waits half a second.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Shields a random ally every turn.
class CS_Medic final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto ally = PickAny(AlliesOf(*card));
        // With nobody picked, the action ends without the shake or the wait.
        if (!ally) co_return;
        ally->Skills().AddCardBuff("Buffer", 1);
        Shake(self);
        co_await Seconds(0.5f);
    }
};
REGISTER_SKILL(CS_Medic);

} // namespace Game::Cards::Skill
