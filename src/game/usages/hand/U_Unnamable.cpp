#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Can never be played: it only takes up room in the hand.
class U_Unnamable final : public UBase_HandleOneGrid {
    bool IsTargetGrid(const Ref<CardGrid>&) override { return false; }

    Routine HandleExecute() override { return nullptr; }
};
REGISTER_USAGE(U_Unnamable);

} // namespace Game::Cards::Usage
