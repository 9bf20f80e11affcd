#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Draws cards when it dies.
class CS_DeadDraw final : public OnDeathSkill {
    Routine OnDead(Ref<CardDriver>, Ref<CardDriver>) override { co_await DrawCards(GetVal("DrawCount")); }
};
REGISTER_SKILL(CS_DeadDraw);

} // namespace Game::Cards::Skill
