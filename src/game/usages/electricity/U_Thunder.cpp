#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Charges an enemy with electricity, and draws.
class U_Thunder final : public PlayedOnEnemy {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Electricity", GetVal("layer"));
        PlaySoundAt("Electricity", Vec3(0));
        co_await Draw(GetVal("drawCount"), card);
        co_await Seconds(0.2f);
    }
};
REGISTER_USAGE(U_Thunder);

} // namespace Game::Cards::Usage
