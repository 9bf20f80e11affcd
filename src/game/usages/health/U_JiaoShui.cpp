#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Raises a plant's maximum health and heals it.
class U_JiaoShui final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->Data().MaxHealth += GetVal("MaxHealth");
        targetCardDriver->Heal(GetVal("Heal"));
        Shake(targetCardDriver);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_JiaoShui);

} // namespace Game::Cards::Usage
