/*
 * Adds layers of the buff named Thron, as many as the card's thornCount value gives, then pauses
 * briefly.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Gives a plant thorns.
class U_ThornGrow final : public PlayedOnFriend {
    Routine HandleExecute() override {
        targetCardDriver->Skills().AddCardBuff("Thron", GetVal("thornCount"));
        co_await Seconds(0.1f);
    }
};
REGISTER_USAGE(U_ThornGrow);

} // namespace Game::Cards::Usage
