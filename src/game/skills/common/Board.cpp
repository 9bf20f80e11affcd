/*
 * Collects the cards on the board, narrows such lists by side or position, and applies hits,
 * buffs, swaps and deaths to them. The lists are copies taken at the time of the call, which is
 * why the functions that act on them test each card again just before touching it.
 */
#include "game/skills/common/Board.h"

#include "game/cards/Rules.h"

namespace Game::Cards::Skill {

Drivers AllCards() {
    const auto board = GridManager::Instance();
    return board ? board->GetAllCardDrivers() : Drivers();
}

Drivers CardsOfSide(bool isEnemy) {
    return Filtered(AllCards(), [isEnemy](const auto& driver) { return driver->IsEnemy() == isEnemy; });
}

Drivers AlliesOf(const Card& card) { return CardsOfSide(card.IsEnemy()); }

Drivers OpponentsOf(const Card& card) { return CardsOfSide(!card.IsEnemy()); }

Drivers Around(const Ref<CardGrid>& cell, Drivers cards) {
    return Filtered(std::move(cards), [&](const auto& driver) {
        const auto& other = driver->TargetGrid();
        // The larger of the row and column gaps must be 1. From row 2, column 2, a card at row 3,
        // column 3 gives 1 and counts; one at row 2, column 4 gives 2 and does not; a card on the
        // cell itself gives 0.
        return cell && other && std::max(std::abs(other->Row - cell->Row), std::abs(other->Col - cell->Col)) == 1;
    });
}

Drivers InColumnOf(const Ref<CardGrid>& cell, Drivers cards) {
    return Filtered(std::move(cards), [&](const auto& driver) {
        const auto& other = driver->TargetGrid();
        return cell && other && other != cell && other->Col == cell->Col;
    });
}

std::vector<Ref<CardGrid>> FreeCellsBeside(const Ref<CardGrid>& cell) {
    std::vector<Ref<CardGrid>> cells;
    for (const GridDir direction : {GridDir::up, GridDir::down, GridDir::left, GridDir::right}) {
        const auto beside = CardSkillUtils::FindNearGrid(direction, cell);
        if (beside && beside->IsEmpty()) cells.push_back(beside);
    }
    return cells;
}

Ref<CardDriver> PickAny(const Drivers& cards) { return cards.empty() ? nullptr : Random().Pick(cards); }

Ref<CardDriver> BattleAttacker(const AttackData& attack) {
    const auto attacker = attack.AttackerDriver();
    return IsOnBoard(attacker) ? attacker : nullptr;
}

void HurtAll(const Drivers& cards, const AttackData& hit) {
    for (const auto& driver : cards) {
        if (IsLiving(driver)) driver->Hurt(hit);
    }
}

void GiveAll(const Drivers& cards, const std::string& buff, int layers) {
    for (const auto& driver : cards) {
        if (IsLiving(driver)) driver->Skills().AddCardBuff(buff, layers);
    }
}

// No driver counts as not heavy, so a planned move into an empty cell goes ahead.
bool IsHeavy(const Ref<CardDriver>& driver) { return driver && driver->Skills().IsContainsSkill<TAG_Heavy>(); }

void SwapInto(Ref<CardGrid> cell, const Ref<CardDriver>& mover) {
    // Origin and occupant are both read before the first SetCard; afterwards they would name the
    // mover's new cell and the mover itself.
    const Ref<CardGrid> origin = mover->TargetGrid();
    const Ref<CardDriver> occupant = cell->GetCardDriver();
    cell->SetCard(mover, false, false);
    if (occupant) origin->SetCard(occupant, false, false);
}

// The driver is taken by value so that the coroutine holds its own Ref while it is suspended.
Routine Perish(Ref<CardDriver> driver) {
    if (IsOnBoard(driver)) co_await driver->OnDeadCoroutine();
}

} // namespace Game::Cards::Skill
