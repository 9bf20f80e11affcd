#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Yields sun every turn, one more each time until it is fully grown.
class CS_SunShroom final : public CardSkillBase {
    static constexpr int kGrownYield = 2;

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        if (GetVal("value") < kGrownYield) SetVal("value", GetVal("value") + 1);
        return GetVal("value") > 0 ? ProduceSun(GetVal("value"), self) : nullptr;
    }
};
REGISTER_SKILL(CS_SunShroom);

} // namespace Game::Cards::Skill
