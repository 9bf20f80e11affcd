#include "game/cards/Rules.h"
#include "game/skills/common/Board.h"

namespace Game::Cards::Skill {

// A whirlwind: blows every enemy but a boss one row back as it is planted, and dies.
class CS_XuanFeng final : public CardSkillBase {
    Routine OnCardDisplay(Ref<CardDriver> self) override {
        if (!::IsOnBoard(self)) co_return;
        self->CardView()->Flash(Colors::kWhite, 0.1f, 0.5f, 0.5f);
        co_await Seconds(0.3f);
        if (!::IsOnBoard(self)) co_return;

        // The farthest first, so that a whole lane can give way together.
        auto enemies = Enemies();
        std::ranges::stable_sort(enemies, std::greater(), [](const auto& enemy) { return enemy->TargetGrid()->Row; });
        for (const auto& enemy : enemies) {
            const auto behind = CardSkillUtils::FindNearGrid(GridDir::up, enemy->TargetGrid());
            if (behind && behind->IsEmpty() && !enemy->Card()->IsBoss()) behind->SetCard(enemy);
        }
        co_await Perish(self);
    }
};
REGISTER_SKILL(CS_XuanFeng);

} // namespace Game::Cards::Skill
