/*
 * Acts before the hit is dealt, weakening the attacker and floating the amount over it.
 */
#include "game/cards/Rules.h"
#include "game/effects/FloatTextUI.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnHurtSkill.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Takes Power from every creature that strikes it.
class CS_DirtyNuts final : public OnHurtSkill {
    void BeforeHurt(AttackData& attack, Ref<CardDriver>) override {
        const auto attacker = attack.AttackerDriver();
        // Only Normal attacks count. A hit may have no attacker, so null is tested before the data
        // is read.
        if (attack.attackType != AttackType::Normal || !attacker || !attacker->Data().IsCreature()) return;
        // A value of 0 or less still takes 1, and the text shows this same clamped number.
        const int power = std::max(1, GetVal("value"));
        Weaken(attacker, power);
        ShowFloatText(attacker->Object(), fmt::format("力量-{}", power), kGrimeText, FloatTextUtils::Anim_TextDown);
    }
};
REGISTER_SKILL(CS_DirtyNuts);

} // namespace Game::Cards::Skill
