/*
 * Runs the plant's own attack skill with a fresh context and waits for it to finish; a plant off
 * the board or without such a skill does nothing.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Makes a plant attack now.
class U_Control final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        const auto attack = CS_Attack::GetAttackSkill(targetCardDriver->Card());
        if (!IsOnBoard(targetCardDriver) || !attack) co_return;
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        co_await attack->Execute(MakeShared<SkillExecuteContext>(), targetCardDriver);
    }
};
REGISTER_USAGE(U_Control);

} // namespace Game::Cards::Usage
