#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// A marker with no effect of its own.
class CS_Hunter final : public CardSkillBase {};
REGISTER_SKILL(CS_Hunter);

} // namespace Game::Cards::Skill
