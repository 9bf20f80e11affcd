/*
 * Hands the struck card to Weaken, then floats a grime-coloured text over it.
 */
#include "game/cards/Rules.h"
#include "game/effects/FloatTextUI.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnHitSkill.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Every strike takes Power from its target.
class CS_Dirty final : public StatusStrikeSkill {
    void OnHit(Ref<CardDriver> target) override {
        // The floor of 1 means that a value of 0 or less still takes a point.
        Weaken(target, std::max(1, GetVal("value")));
        ShowFloatText(target->Object(), "肮脏", kGrimeText, FloatTextUtils::Anim_TextDown);
    }
};
REGISTER_SKILL(CS_Dirty);

} // namespace Game::Cards::Skill
