#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike splashes the opponents around its target.
class CS_WaterMelon final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override {
        HurtAll(Around(target->TargetGrid(), OpponentsOf(*card)), {.Damage = GetVal("Damage")});
    }
};
REGISTER_SKILL(CS_WaterMelon);

} // namespace Game::Cards::Skill
