/*
 * Walks the board once for each side and filters the plants into speed groups, which keep the
 * order of that walk. The result is a snapshot, so a card in it may be gone by the time its turn
 * comes.
 */
#include "game/battle/states/ActingOrder.h"

#include "engine/core/Lists.h"
#include "game/battle/GridManager.h"
#include "game/cards/Card.h"
#include "game/cards/CardDriver.h"
#include "game/cards/skill/CardSkillManager.h"
#include "game/cards/skill/Tags.h"
#include "game/run/GameBattleState.h"
#include "game/run/GameGloabalState.h"

namespace {

using Drivers = std::vector<Ref<CardDriver>>;

Drivers FrontFirst(const GridManager& board, bool enemies) {
    Drivers side;
    for (int col = 0; col < board.Width; ++col) {
        // The sides are read from opposite ends: with a Length of 4, plants go 3, 2, 1, 0 and
        // enemies 0, 1, 2, 3.
        for (int step = 0; step < board.Length; ++step) {
            const auto occupant = board.GetGrid(enemies ? step : board.Length - 1 - step, col)->GetCardDriver();
            if (occupant && occupant->IsEnemy() == enemies) side.push_back(occupant);
        }
    }
    return side;
}

bool IsQuick(const Ref<CardDriver>& driver) {
    return driver->Skills().TryGetSkill<TAG_QuickAttack>() || driver->Skills().IsContainsSkill("Buff_TempQuickAttack");
}

bool IsSlow(const Ref<CardDriver>& driver) { return driver->Skills().TryGetSkill<TAG_SlowAttack>() != nullptr; }

} // namespace

Drivers ActingOrder(const GridManager& board) {
    const Drivers plants = FrontFirst(board, false);
    Drivers order;
    const auto add = [&order](const Drivers& group) { order.insert(order.end(), group.begin(), group.end()); };
    add(Filtered(plants, IsQuick));
    add(FrontFirst(board, true));
    add(Filtered(plants, [](const auto& plant) { return !IsQuick(plant) && !IsSlow(plant); }));
    add(Filtered(plants, IsSlow));
    // In the first turn the plants act once more after everyone else, now without regard to speed:
    // quick Q ahead of plain P, against enemy E, gives Q, E, P, Q, P.
    if (GameGloabalState::FriendlyCardFirstTurnExtraActionEnabled && GameBattleState::CurrentBattleTurnCount == 0) {
        add(plants);
    }
    return order;
}
