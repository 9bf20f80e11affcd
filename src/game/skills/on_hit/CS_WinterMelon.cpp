#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike splashes the opponents around its target, and chills them and the target.
class CS_WinterMelon final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override {
        if (!target->TargetGrid()) return;
        const bool struckOpponent = target->IsEnemy() != card->IsEnemy();
        auto splashed = Around(target->TargetGrid(), OpponentsOf(*card));
        HurtAll(splashed, {.Damage = GetVal("Damage")});
        if (struckOpponent) splashed.push_back(target);
        GiveAll(splashed, "Ice", 1);
    }
};
REGISTER_SKILL(CS_WinterMelon);

} // namespace Game::Cards::Skill
