#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike raises its health limit and heals it.
class CS_BloodDrink final : public OnHitSkill {
    void OnHit(Ref<CardDriver>) override {
        Data().MaxHealth += GetVal("value2");
        Driver()->Heal(GetVal("value"));
    }
};
REGISTER_SKILL(CS_BloodDrink);

} // namespace Game::Cards::Skill
