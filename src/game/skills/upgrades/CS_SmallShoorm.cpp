#include "game/cards/Rules.h"
#include "game/run/GameBattleState.h"
#include "game/skills/common/Stats.h"

namespace Game::Cards::Skill {

// Its attack grows by one for every card with this skill on the board.
class CS_SmallShoorm final : public CardSkillBase {
    static constexpr const char* kPassKey = "smallShoorm";

    static int Caculate(int damage) { return damage + GameBattleState::SmallShroomFieldCount; }

    void OnAdd() override { Data().AttackDamageCalculator().AddPass(kPassKey, kSkillPassPriority, Caculate); }
    void OnRemove() override { Data().AttackDamageCalculator().RemovePass(kPassKey); }

    Routine OnCardDisplay(Ref<CardDriver> self) override {
        if (self && !std::exchange(isDisplayed_, true)) ++GameBattleState::SmallShroomFieldCount;
        return nullptr;
    }

    void OnDriverDisBind(Ref<CardDriver>) override {
        // When a battle is left, the count is cleared before its cards are destroyed.
        int& count = GameBattleState::SmallShroomFieldCount;
        if (std::exchange(isDisplayed_, false)) count = std::max(0, count - 1);
    }

    Routine Execute(Shared<SkillExecuteContext>, Ref<CardDriver>) override { co_await NextFrame(); }

    bool isDisplayed_ = false;
};
REGISTER_SKILL(CS_SmallShoorm);

} // namespace Game::Cards::Skill
