#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Adds a plant's health to its armour. Nothing that listens for armour gains hears of it.
class U_Mirror final : public PlayedOnFriend {
    Routine HandleExecute() override {
        CardData& data = targetCardDriver->Data();
        data.SetDefence(data.Health() + data.Defence());
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_Mirror);

} // namespace Game::Cards::Usage
