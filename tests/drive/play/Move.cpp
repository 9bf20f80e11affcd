/*
 * Lists what can be done with the cards in the hand and on the board, by asking each card's usage
 * about each cell. LegalMoves pairs cards with first targets, and SecondTargets is asked later,
 * once such a card has been picked and its first target clicked. Nothing is changed by either;
 * they only read the current board and hand.
 */
#include "drive/play/Move.h"

#include "game/battle/GridManager.h"
#include "game/battle/HandManager.h"
#include "game/cards/usage/BoardMerge.h"
#include "game/cards/usage/Usage_Display.h"
#include "game/cards/usage/Usages.h"

using namespace Game::Cards::Usage;

namespace {

Shared<Card> CardOn(const Ref<CardGrid>& cell) {
    return IsOnBoard(cell->GetCardDriver()) ? cell->GetCardDriver()->Card() : nullptr;
}

// The usages that act on a cell come first, since they may accept an empty one. The rest need a
// card there. A card with no usage, or one of another kind, fails every cast and is accepted
// nowhere.
bool Accepts(const Shared<Card>& card, const Ref<CardGrid>& cell) {
    CardUsage* usage = card->Usage.get();
    if (auto* planting = dynamic_cast<Usage_Display*>(usage)) {
        return planting->IsPlantable(cell, card) || planting->CanMergeAt(cell, card);
    }
    if (auto* onCell = dynamic_cast<UBase_HandleOneGrid*>(usage)) return onCell->IsTargetGrid(cell);
    const auto target = CardOn(cell);
    if (!target) return false;
    if (auto* onCard = dynamic_cast<UBase_HandleOneCard*>(usage)) return onCard->IsTargetType(target);
    if (auto* onTwo = dynamic_cast<UBase_HandleTwoCards*>(usage)) return onTwo->IsTargetTypeFirst(target);
    auto* carrying = dynamic_cast<UBase_HandleOneCardAndOneGrid*>(usage);
    return carrying && carrying->IsTargetCard(target);
}

} // namespace

std::vector<Move> LegalMoves() {
    const auto board = GridManager::Instance();
    std::vector<Move> moves;
    for (const auto& held : HandManager::Instance()->Drivers()) {
        if (!held->IsAbleToDisplay()) continue;
        for (const auto& cell : board->grids) {
            if (Accepts(held->Card(), cell)) moves.push_back({held, cell});
        }
    }
    for (const auto& plant : board->GetAllFriendCardDriver()) {
        // Any friendly plant may be dragged onto a cell where a merge is possible, but only one
        // with this skill may go wherever its usage accepts it.
        const bool walks = plant->Skills().IsContainsSkill("CS_Moveable");
        for (const auto& cell : board->grids) {
            if (BoardMerge::IsPossible(cell, plant->Card()) || (walks && Accepts(plant->Card(), cell))) {
                moves.push_back({plant, cell});
            }
        }
    }
    return moves;
}

std::vector<Ref<CardGrid>> SecondTargets(const Card& picked, const Ref<CardGrid>& first) {
    auto* onTwo = dynamic_cast<UBase_HandleTwoCards*>(picked.Usage.get());
    auto* carrying = dynamic_cast<UBase_HandleOneCardAndOneGrid*>(picked.Usage.get());
    return Filtered(GridManager::Instance()->grids, [&](const Ref<CardGrid>& cell) {
        // A usage of a card and a cell judges the second cell alone, while one of two cards needs
        // another card, on a cell other than the first.
        if (carrying) return carrying->IsTargetGrid(cell);
        return onTwo && cell != first && CardOn(cell) && onTwo->IsTargetTypeSecond(CardOn(cell));
    });
}
