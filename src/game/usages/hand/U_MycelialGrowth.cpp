#include "game/usages/SkillCard.h"
#include "game/usages/hand/SmallShrooms.h"

namespace Game::Cards::Usage {

// Puts small shrooms into the hand.
class U_MycelialGrowth final : public PlayedAnywhere {
    Routine HandleExecute() override { return DealSmallShrooms(GetVal("count")); }
};
REGISTER_USAGE(U_MycelialGrowth);

} // namespace Game::Cards::Usage
