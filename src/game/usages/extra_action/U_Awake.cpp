#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Makes every plant at exactly 1 health attack now, one after another.
class U_Awake final : public PlayedAnywhere {
    Routine HandleExecute() override {
        for (const auto& ally : Friends()) {
            if (!IsOnBoard(ally) || ally->Data().Health() != 1) continue;
            const auto attack = ally->Skills().TryGetSkill<CS_Attack>();
            if (!attack) continue;
            Flash(ally);
            co_await attack->Execute(MakeShared<SkillExecuteContext>(), ally);
        }
        co_await Seconds(0.15f);
    }
};
REGISTER_USAGE(U_Awake);

} // namespace Game::Cards::Usage
