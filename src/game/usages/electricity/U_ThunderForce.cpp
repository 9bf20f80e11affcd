#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Makes every enemy a superconductor and charges it a little.
class U_ThunderForce final : public PlayedOnEnemy {
    static constexpr int kConduction = 2;

    Routine HandleExecute() override {
        for (const auto& enemy : Enemies()) {
            enemy->Skills().AddCardBuff("Superconductor", kConduction);
            enemy->Skills().AddCardBuff("Electricity", 1);
        }
        PlaySoundAt("Electricity", Vec3(0));
        co_await Seconds(0.2f);
    }
};
REGISTER_USAGE(U_ThunderForce);

} // namespace Game::Cards::Usage
