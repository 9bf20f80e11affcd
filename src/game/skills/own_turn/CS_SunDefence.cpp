#include "game/battle/BattleManager.h"
#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Gives a random plant armour for the sun that the player holds.
class CS_SunDefence final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto battle = BattleManager::Instance();
        const int armor = battle ? GetVal("value") * battle->GetSunCount() : 0;
        const auto plant = armor > 0 ? PickAny(Friends()) : nullptr;
        if (!plant) co_return;
        plant->AddDefence(armor);
        Shake(self);
        co_await Seconds(0.5f);
    }
};
REGISTER_SKILL(CS_SunDefence);

} // namespace Game::Cards::Skill
