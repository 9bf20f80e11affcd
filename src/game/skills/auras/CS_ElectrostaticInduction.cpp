#include "game/cards/Rules.h"
#include "game/run/GameBattleState.h"

namespace Game::Cards::Skill {

// Electricity lingers after a discharge from the moment it is planted until the last such card has died.
class CS_ElectrostaticInduction final : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver>) override {
        ++GameBattleState::ElectrostaticInductionCount;
        return nullptr;
    }

    Routine OnCardKilled(Ref<CardDriver>) override {
        --GameBattleState::ElectrostaticInductionCount;
        return nullptr;
    }
};
REGISTER_SKILL(CS_ElectrostaticInduction);

} // namespace Game::Cards::Skill
