#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Puts a Refresh into the hand as it is planted, and dies.
class CS_CoffeeBean final : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver> self) override {
        co_await AddToHand(CardType::Refresh);
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_CoffeeBean);

} // namespace Game::Cards::Skill
