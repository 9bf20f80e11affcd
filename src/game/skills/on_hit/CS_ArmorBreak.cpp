#include "game/cards/Rules.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Strikes an armoured target twice as hard.
class CS_ArmorBreak final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override {
        if (target->Data().Defence() > 0) DoubleStrikeOn(target);
    }
};
REGISTER_SKILL(CS_ArmorBreak);

} // namespace Game::Cards::Skill
