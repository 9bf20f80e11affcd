#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Doubles a plant's health and maximum health.
class U_Jifa final : public PlayedOnFriend {
    // Played over and over, it stops well short of overflowing.
    static constexpr int kLimit = 1'000'000;

    static int Doubled(int value) { return value < kLimit ? 2 * value : value; }

    Routine HandleExecute() override {
        Flash(targetCardDriver);
        Shake(targetCardDriver);
        CardData& data = targetCardDriver->Data();
        data.MaxHealth = Doubled(data.MaxHealth);
        data.SetHealth(Doubled(data.Health()));
        co_await Seconds(0.6f);
    }
};
REGISTER_USAGE(U_Jifa);

} // namespace Game::Cards::Usage
