#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"
#include "game/skills/common/Feedback.h"

namespace Game::Cards::Skill {

// Heals the ally with the smallest share of its health left, or any ally when none is wounded.
class CS_Heal final : public CardSkillBase {
    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver> self) override {
        const auto allies = AlliesOf(*card);
        if (allies.empty()) co_return;
        const auto weakest = std::ranges::min(allies, {}, HealthShare);
        (HealthShare(weakest) < 1 ? weakest : PickAny(allies))->Heal(GetVal("Value"));
        Shake(self);
        co_await Seconds(0.5f);
    }

    static float HealthShare(const Ref<CardDriver>& driver) {
        const CardData& data = driver->Data();
        return data.MaxHealth > 0 ? static_cast<float>(data.Health()) / static_cast<float>(data.MaxHealth) : 1;
    }
};
REGISTER_SKILL(CS_Heal);

} // namespace Game::Cards::Skill
