#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Turns the armour of all plants into health and maximum health of one.
class U_ShellRecast final : public PlayedOnFriend {
    Routine HandleExecute() override {
        int total = 0;
        for (const auto& ally : Friends()) {
            total += ally->Data().Defence();
            ally->Data().SetDefence(0);
        }
        CardData& data = targetCardDriver->Data();
        data.MaxHealth += total;
        data.SetHealth(data.Health() + total);
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_ShellRecast);

} // namespace Game::Cards::Usage
