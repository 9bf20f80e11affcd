#include "game/usages/SkillCard.h"
#include "game/usages/board/GroundCoverUsage.h"

namespace Game::Cards::Usage {

// Lays a lotus leaf.
class U_Lotus final : public GroundCoverUsage {
    Routine HandleExecute() override { return Cover(GridCoverType::Lotus); }
};
REGISTER_USAGE(U_Lotus);

} // namespace Game::Cards::Usage
