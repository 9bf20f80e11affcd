#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// A marker with no effect of its own.
class CS_JuJi final : public CardSkillBase {};
REGISTER_SKILL(CS_JuJi);

} // namespace Game::Cards::Skill
