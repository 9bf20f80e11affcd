/*
 * Playing the card on a friend only holds the routine for 0.4 seconds.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Has no effect.
class U_DisplayCardFromDiscard final : public PlayedOnFriend {
    Routine HandleExecute() override { co_await Seconds(0.4f); }
};
REGISTER_USAGE(U_DisplayCardFromDiscard);

} // namespace Game::Cards::Usage
