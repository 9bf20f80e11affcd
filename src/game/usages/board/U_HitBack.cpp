#include "game/cards/usage/Usage_Display.h"
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Is planted like a creature, blows every enemy but a boss one row back, and is gone.
class U_HitBack final : public Usage_Display {
    Routine OnDisplay() override {
        if (!IsOnBoard(driver)) co_return;
        driver->CardView()->Flash(Colors::kWhite, 0.1f, 0.5f, 0.5f);
        co_await Seconds(0.3f);
        if (!IsOnBoard(driver)) co_return;

        auto enemies = Enemies();
        // Those behind make room for those in front.
        std::ranges::stable_sort(enemies, std::greater(), [](const auto& enemy) { return enemy->TargetGrid()->Row; });
        for (const auto& enemy : enemies) {
            if (enemy->Card()->IsBoss()) continue;
            if (const auto behind = FreeCellBeside(enemy->TargetGrid(), GridDir::up)) MoveTo(enemy, behind);
        }
        co_await KillOwner();
    }
};
REGISTER_USAGE(U_HitBack);

} // namespace Game::Cards::Usage
