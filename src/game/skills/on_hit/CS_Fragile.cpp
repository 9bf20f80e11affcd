#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike costs it health, whatever its armour.
class CS_Fragile final : public OnHitSkill {
    void OnHit(Ref<CardDriver>) override { Driver()->Hurt({.Damage = GetVal("LoseVal"), .IgnoreArmor = true}); }
};
REGISTER_SKILL(CS_Fragile);

} // namespace Game::Cards::Skill
