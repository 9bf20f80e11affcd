#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Draws a card for each kind of plant on the board.
class U_Harvest final : public PlayedAnywhere {
    Routine HandleExecute() override {
        std::vector<CardType> kinds;
        for (const auto& plant : FriendlyCreatures()) {
            if (!Contains(kinds, plant->Data().CardType)) kinds.push_back(plant->Data().CardType);
        }
        co_await Draw(Count(kinds), card);
    }
};
REGISTER_USAGE(U_Harvest);

} // namespace Game::Cards::Usage
