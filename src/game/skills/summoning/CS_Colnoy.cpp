#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Puts a small shroom into the hand every turn.
class CS_Colnoy final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override {
        co_await AddToHand(CardType::SmallShroom);
    }
};
REGISTER_SKILL(CS_Colnoy);

} // namespace Game::Cards::Skill
