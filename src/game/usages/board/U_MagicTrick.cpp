/*
 * Both picks pass the same test, and the effect then exchanges the cells of the two cards and
 * plays the cues on each. If either has left the board by then, neither moves.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Swaps two ordinary enemies.
class U_MagicTrick final : public UBase_HandleTwoCards {
    static bool IsSelectableEnemyUnit(const Card& unit) {
        const CardData& data = *unit.cardData;
        // Bosses and Epic enemies cannot be picked.
        return data.IsEnemy && data.IsCreature() && !unit.IsBoss() && data.CardRarity != CardRarity::Epic;
    }

    bool IsTargetTypeFirst(const Shared<Card>& target) override { return IsSelectableEnemyUnit(*target); }
    bool IsTargetTypeSecond(const Shared<Card>& target) override { return IsSelectableEnemyUnit(*target); }

    Routine HandleExecute() override {
        if (!IsOnBoard(firstCardDriver) || !IsOnBoard(secondCardDriver)) co_return;
        // Both cells are noted before either move, so the second move still leads to where the
        // second card stood.
        const auto firstCell = firstCardDriver->TargetGrid();
        const auto secondCell = secondCardDriver->TargetGrid();
        MoveTo(secondCardDriver, firstCell);
        MoveTo(firstCardDriver, secondCell);
        for (const auto& enemy : {firstCardDriver, secondCardDriver}) {
            Shake(enemy);
            Flash(enemy);
        }
        PlaySoundAt("move", secondCell->Position(), 0.4f);
        co_await Seconds(0.25f);
    }
};
REGISTER_USAGE(U_MagicTrick);

} // namespace Game::Cards::Usage
