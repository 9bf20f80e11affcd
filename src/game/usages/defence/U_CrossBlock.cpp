/*
 * Two equal armour gains come with a delay between them, its length set by the card.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant armour twice.
class U_CrossBlock final : public PlayedOnFriendlyCreature {
    Routine HandleExecute() override {
        targetCardDriver->AddDefence(GetVal("ShieldAmount"));
        Shake(targetCardDriver);
        co_await Seconds(GetVal<float>("SecondDelay"));
        // The plant may have left the board during the wait; the second gain is then dropped.
        if (!IsOnBoard(targetCardDriver)) co_return;
        targetCardDriver->AddDefence(GetVal("ShieldAmount"));
        Shake(targetCardDriver);
        co_await Seconds(0.2f);
    }
};
REGISTER_USAGE(U_CrossBlock);

} // namespace Game::Cards::Usage
