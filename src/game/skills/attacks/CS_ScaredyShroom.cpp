#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// An attack that is not made while an opponent stands right in front.
class CS_ScaredyShroom final : public CS_Attack {
    Routine Execute(Shared<SkillExecuteContext> context, Ref<CardDriver> self) override {
        return HasEnemyDirectlyInFront(self) ? nullptr : CS_Attack::Execute(context, self);
    }

    bool HasEnemyDirectlyInFront(const Ref<CardDriver>& self) const {
        return ::IsOnBoard(self) &&
               CardSkillUtils::FindTargetCard(*card, self->TargetGrid(), CardSkillUtils::Facing(*card), 1);
    }
};
REGISTER_SKILL(CS_ScaredyShroom);

} // namespace Game::Cards::Skill
