#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/OnHitSkill.h"

namespace Game::Cards::Skill {

// Every strike also hurts the other opponents in the target's lane, and leaves Electricity on them all.
class CS_ElectricPumeShroom final : public OnHitSkill {
    void OnHit(Ref<CardDriver> target) override {
        if (!target->TargetGrid()) return;
        const Vec3 impact = target->Position();
        auto lane = InColumnOf(target->TargetGrid(), OpponentsOf(*card));
        HurtAll(lane, {.Damage = Data().AttackDamage()});
        lane.push_back(target);
        GiveAll(lane, "Electricity", GetVal("value"));
        PlaySoundAt("Electricity", impact);
    }
};
REGISTER_SKILL(CS_ElectricPumeShroom);

} // namespace Game::Cards::Skill
