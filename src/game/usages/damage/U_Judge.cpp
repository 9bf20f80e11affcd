#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Hits an enemy, and gives sun when that kills it.
class U_Judge final : public PlayedOnEnemy {
    static constexpr int kSun = 3;

    Routine HandleExecute() override {
        SkillHit(targetCardDriver, GetVal("Damage"), [](Ref<CardDriver> dead) { GainSun(kSun, dead->Position()); });
        co_await Seconds(0.6f);
    }
};
REGISTER_USAGE(U_Judge);

} // namespace Game::Cards::Usage
