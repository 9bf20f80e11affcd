#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Swaps a plant's attack and health, leaving it at least 1 health.
class U_EclipseShower final : public PlayedOnFriend {
    Routine HandleExecute() override {
        Flash(targetCardDriver, Colors::kRed);
        CardData& data = targetCardDriver->Data();
        const int health = data.Health();
        const int attack = data.AttackDamage();
        data.MaxHealth = std::max(1, attack);
        data.SetHealth(data.MaxHealth);
        if (health != attack) targetCardDriver->Skills().AddCardBuff("Power", health - attack);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_EclipseShower);

} // namespace Game::Cards::Usage
