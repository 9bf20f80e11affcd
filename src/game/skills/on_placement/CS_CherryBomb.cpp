/*
 * OnCardDisplay runs the whole sequence of flash, swelling, blast and death, while the turn action
 * merely waits a frame.
 */
#include "engine/tween/TransformTweens.h"
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Swells and bursts as it is planted, hurting the opponents around it by its attack.
class CS_CherryBomb final : public CardSkillBase {
    static constexpr float kSwollenScale = 1.2f;
    static constexpr float kSwellTime = 0.6f;

    // Stores the attack as it stands when the skill is added. The blast reads the current attack
    // instead.
    void OnAdd() override { SetVal("Damage", Data().AttackDamage()); }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    Routine OnCardDisplay(Ref<CardDriver> self) override {
        co_await Seconds(0.2f);
        if (!::IsOnBoard(self)) co_return;
        self->CardView()->Flash(Colors::kWhite, 0.5f, 0.1f, 0.1f);
        Shake(self);
        co_await TweenScale(self->CardView()->Object(), kSwollenScale, kSwellTime);
        // The card may leave the board while it swells, so it is tested again before its cell is
        // used for the blast.
        if (!::IsOnBoard(self)) co_return;
        Explode(self);
        HurtAll(Around(self->TargetGrid(), OpponentsOf(*card)), {.Damage = Data().AttackDamage(), .attacker = self});
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_CherryBomb);

} // namespace Game::Cards::Skill
