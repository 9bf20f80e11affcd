#include "game/cards/Rules.h"
#include "game/skills/common/Gains.h"

namespace Game::Cards::Skill {

// Yields sun when it dies.
class CS_RedWarmShroom final : public CardSkillBase {
    Routine OnCardKilled(Ref<CardDriver> self) override {
        GainSun(std::max(0, GetVal("value")), self);
        return nullptr;
    }
};
REGISTER_SKILL(CS_RedWarmShroom);

} // namespace Game::Cards::Skill
