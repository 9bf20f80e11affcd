/*
 * Handles the target's column first and then the others from left to right, one at a time. For
 * each column, ProcessColumn has PushEnemies clear the cell ahead if an enemy holds it, and moves
 * the plant only if that cell ends up empty. The waits let the board change in between, so cells
 * are looked up or tested again before each move.
 */
#include "game/usages/SkillCard.h"

namespace Game::Cards::Usage {

// Steps the plants of the target's row forward, the target first, pushing back the enemies in their way.
class U_BattlelineReconstruction final : public PlayedOnFriend {
    Routine HandleExecute() override {
        if (!IsOnBoard(targetCardDriver)) co_return;
        const auto board = GridManager::Instance();
        const int baseRow = targetCardDriver->TargetGrid()->Row;
        const int targetCol = targetCardDriver->TargetGrid()->Col;
        co_await ProcessColumn(board, baseRow, targetCol);
        for (int col = 0; board && col < board->Width; ++col) {
            if (col != targetCol) co_await ProcessColumn(board, baseRow, col);
        }
        Shake(targetCardDriver);
        co_await Seconds(0.2f);
    }

    static bool HoldsLiving(const Ref<CardGrid>& cell, bool enemy) {
        return cell && IsOnBoard(cell->GetCardDriver()) && cell->GetCardDriver()->IsEnemy() == enemy;
    }

    static Routine ProcessColumn(Ref<GridManager> gridMgr, int baseRow, int col) {
        const auto from = gridMgr->GetGrid(baseRow, col);
        const auto next = gridMgr->GetGrid(baseRow + 1, col);
        // Nothing happens in a column with no living friend in the row, at the edge of the board,
        // or in front of an enemy entry cell.
        if (!HoldsLiving(from, /*enemy=*/false) || !next || next->gridType == GridType::EnemyEntry) co_return;
        if (HoldsLiving(next, /*enemy=*/true)) co_await PushEnemies(gridMgr, next->Row, col);
        // Tested again, because the push may have moved nobody and the plant may have gone during
        // its waits.
        if (!HoldsLiving(from, /*enemy=*/false) || !next->IsEmpty()) co_return;
        MoveTo(from->GetCardDriver(), next);
        co_await Seconds(0.08f);
    }

    // From the farthest to the nearest; nobody moves unless the farthest can.
    static Routine PushEnemies(Ref<GridManager> gridMgr, int firstRow, int col) {
        // Holds at least one cell when the push begins, since ProcessColumn calls it only after
        // finding a living enemy in firstRow.
        std::vector<Ref<CardGrid>> held;
        for (int row = gridMgr->Length - 1; row >= firstRow; --row) {
            if (const auto cell = gridMgr->GetGrid(row, col); HoldsLiving(cell, /*enemy=*/true)) held.push_back(cell);
        }
        // With enemies in rows 2 and 4 and row 5 taken, nobody moves, although row 3 is free for
        // the nearer one.
        if (!FreeCellBeside(held.front(), GridDir::up)) co_return;
        // The order lets each enemy vacate its cell for the next: with row 4 free, the one in row
        // 3 goes to 4, then the one in row 2 to 3.
        for (const auto& cell : held) {
            if (!HoldsLiving(cell, /*enemy=*/true)) continue;
            const auto enemy = cell->GetCardDriver();
            const auto behind = FreeCellBeside(cell, GridDir::up);
            if (!behind) continue;
            MoveTo(enemy, behind);
            PlaySoundAt("move", enemy->Position(), 0.4f);
            co_await Seconds(0.1f);
        }
    }
};
REGISTER_USAGE(U_BattlelineReconstruction);

} // namespace Game::Cards::Usage
