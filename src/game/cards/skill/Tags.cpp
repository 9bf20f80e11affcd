/*
 * Registers the tag classes so that skill assets can name them.
 */
#include "game/cards/skill/Tags.h"

#include "game/cards/skill/SkillRegistry.h"

namespace Game::Cards::Skill {

// Waits one frame and ignores both arguments.
Routine CS_Loop::Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) { co_await NextFrame(); }

// A new tag needs a registration like these, besides its class in the header.
REGISTER_SKILL(TAG_Exhaust);
REGISTER_SKILL(TAG_Heavy);
REGISTER_SKILL(TAG_Inherent);
REGISTER_SKILL(TAG_Loyalty);
REGISTER_SKILL(TAG_QuickAttack);
REGISTER_SKILL(TAG_Retain);
REGISTER_SKILL(TAG_SlowAttack);
REGISTER_SKILL(TAG_Void);
REGISTER_SKILL(CS_Moveable);
REGISTER_SKILL(CS_Loop);
REGISTER_SKILL(TAG_Inherit);
REGISTER_SKILL(TAG_NoLawnPlanting);
REGISTER_SKILL(TAG_OverLap);

} // namespace Game::Cards::Skill
