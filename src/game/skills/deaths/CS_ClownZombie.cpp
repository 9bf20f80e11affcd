#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnDeathSkill.h"

namespace Game::Cards::Skill {

// Blows up when it dies, hurting the cards of both sides around it.
class CS_ClownZombie final : public OnDeathSkill {
    static constexpr int kExplosionDamage = 10;

    Routine OnDead(Ref<CardDriver>, Ref<CardDriver> self) override {
        if (!self->TargetGrid()) return nullptr;
        Explode(self);
        HurtAll(Around(self->TargetGrid(), AllCards()), {.Damage = kExplosionDamage});
        return nullptr;
    }
};
REGISTER_SKILL(CS_ClownZombie);

} // namespace Game::Cards::Skill
