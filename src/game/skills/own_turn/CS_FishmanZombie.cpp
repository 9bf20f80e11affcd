#include "game/cards/Rules.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Heals half of its health limit every turn.
class CS_FishmanZombie final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (!IsLiving(self)) co_return;
        self->Heal(std::max(1, Data().MaxHealth / 2));
        Shake(self);
        co_await Seconds(0.2f);
    }
};
REGISTER_SKILL(CS_FishmanZombie);

} // namespace Game::Cards::Skill
