#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Doubles a plant's armour. Nothing that listens for armour gains hears of it.
class U_Overload final : public PlayedOnFriend {
    Routine HandleExecute() override {
        CardData& data = targetCardDriver->Data();
        data.SetDefence(2 * data.Defence());
        Shake(targetCardDriver);
        co_await Seconds(0.3f);
    }
};
REGISTER_USAGE(U_Overload);

} // namespace Game::Cards::Usage
