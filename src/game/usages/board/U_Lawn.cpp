/*
 * Only chooses the cover; GroundCoverUsage decides which cells qualify and changes them.
 */
#include "game/usages/SkillCard.h"
#include "game/usages/board/GroundCoverUsage.h"

namespace Game::Cards::Usage {

// Lays turf.
class U_Lawn final : public GroundCoverUsage {
    Routine HandleExecute() override { return Cover(GridCoverType::Lawn); }
};
REGISTER_USAGE(U_Lawn);

} // namespace Game::Cards::Usage
