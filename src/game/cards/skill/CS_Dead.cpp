#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

// The card dies on its own turn.
class CS_Dead final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        co_await self->OnDeadCoroutine();
        co_await Seconds(0.2f);
    }
};
REGISTER_SKILL(CS_Dead);

} // namespace Game::Cards::Skill
