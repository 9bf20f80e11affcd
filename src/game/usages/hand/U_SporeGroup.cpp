#include "game/usages/SkillCard.h"
#include "game/usages/hand/SmallShrooms.h"

namespace Game::Cards::Usage {

// Puts a small shroom into the hand, and one more for each sun paid.
class U_SporeGroup final : public PlayedAnywhere {
    Routine HandleExecute() override { return DealSmallShrooms(GetXCostValue() + 1); }
};
REGISTER_USAGE(U_SporeGroup);

} // namespace Game::Cards::Usage
