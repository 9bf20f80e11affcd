/*
 * Returns the routine from ProduceSun as its own turn action, so the action lasts as long as that
 * routine does.
 */
#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Yields sun every turn.
class CS_GenerateSun final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        return ProduceSun(GetVal("value"), self);
    }
};
REGISTER_SKILL(CS_GenerateSun);

} // namespace Game::Cards::Skill
