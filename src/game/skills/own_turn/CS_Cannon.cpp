#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// Gains a great deal of Power every turn.
class CS_Cannon final : public CardSkillBase {
    static constexpr int kPowerGain = 10;

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override {
        Skills().AddCardBuff("Power", kPowerGain);
        return nullptr;
    }
};
REGISTER_SKILL(CS_Cannon);

} // namespace Game::Cards::Skill
