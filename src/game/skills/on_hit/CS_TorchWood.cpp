#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Doubles the attack of the ally one row below it until the end of the turn.
class CS_TorchWood final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto behind = CardSkillUtils::FindNearGrid(GridDir::down, self->TargetGrid());
        const auto ally = behind ? behind->GetCardDriver() : nullptr;
        if (ally && ally->IsEnemy() == self->IsEnemy()) {
            ShakeAndFlash(self, Colors::kRed);
            ally->Skills().AddCardBuff("TempPower", ally->Data().AttackDamage());
            ShakeAndFlash(ally, Colors::kRed);
        }
        co_await Seconds(0.7f);
    }
};
REGISTER_SKILL(CS_TorchWood);

} // namespace Game::Cards::Skill
