#include "game/battle/HandManager.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Makes the cards in the hand cheaper for the rest of the battle, and ends the turn.
class U_YangGuangTuYa final : public PlayedAnywhere {
    Routine HandleExecute() override {
        if (const auto hand = HandManager::Instance()) {
            for (const auto& held : hand->GetAllHandsCard()) {
                int& cost = held->cardData->ActualSunCost;
                cost = std::max(0, cost - GetVal("CostReduce"));
            }
        }
        co_await Seconds(1);
        EndTurnNextFrame();
    }
};
REGISTER_USAGE(U_YangGuangTuYa);

} // namespace Game::Cards::Usage
