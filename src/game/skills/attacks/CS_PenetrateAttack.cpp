#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// A marker with no effect of its own.
class CS_PenetrateAttack final : public CardSkillBase {};
REGISTER_SKILL(CS_PenetrateAttack);

} // namespace Game::Cards::Skill
