/*
 * Enters a battle, then fills the cells one by one with plants on one side and enemies on the
 * other.
 */
#include "drive/FullBoard.h"

#include "drive/GameSession.h"
#include "game/battle/EnemyGenerator.h"
#include "game/battle/GridManager.h"
#include "game/cards/CardFactory.h"

namespace {

// So that the board stays full while it is being measured.
constexpr int kExtraHealth = 10;

} // namespace

void SetUpFullBoard(GameSession& game) {
    using enum CardType;
    const std::vector plants{Podslinger, Sunflower, WaterChestnut, FrostMint, Nightshade, Thistle, StormReed};
    const std::vector enemies{NormalZombie, Zombie_Conehead, Zombie_Buckethead, JellyfishZombie};
    game.EnterBattle("court_weak_1");
    const auto board = GridManager::Instance();
    for (std::size_t i = 0; i < board->grids.size(); ++i) {
        const CardGrid& cell = *board->grids[i];
        // Integer division: with a Length of 5 the half is 2, so row 2 is still the plants' and
        // row 3 the enemies'.
        const bool isEnemy = cell.Row > board->Length / 2;
        const auto& kinds = isEnemy ? enemies : plants;
        // The index runs over the whole board: cell 9 takes plant 9 % 7 = 2 or enemy 9 % 4 = 1.
        const auto card = CardFactory::CreateCard(kinds[i % kinds.size()], isEnemy);
        EnemyGenerator::ApplyExtra(card, kExtraHealth, 0);
        CardFactory::CreateCardAtGrid(card, cell.Row, cell.Col, isEnemy);
    }
    game.Idle();
}
