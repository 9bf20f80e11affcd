#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"
#include "game/skills/common/OnBlockSkill.h"

namespace Game::Cards::Skill {

// Shoves past whatever blocks it, friend or foe, unless that is heavy.
class CS_BruteForce final : public OnBlockSkill {
    Routine OnBlock(Ref<CardDriver> blocker, Ref<CardDriver> self) override {
        if (IsHeavy(blocker)) co_return;
        SwapInto(blocker->TargetGrid(), self);
        PlayMoveSound(self);
        co_await Seconds(0.4f);
    }
};
REGISTER_SKILL(CS_BruteForce);

} // namespace Game::Cards::Skill
